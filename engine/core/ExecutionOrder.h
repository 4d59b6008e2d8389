#pragma once
// The order in which the engine calls behaviours. Everything runs on one thread.
//
// Waking (when a behaviour is added to a shown object, when its object is first shown,
// or when a scene or an Instantiate copy has been built):
//   Awake, then OnEnable if the behaviour is enabled. Objects built together (a scene, an
//   Instantiate copy) are woken after the whole build, in creation order. A routine
//   started inside Awake or OnEnable runs its first segment there and then.
//   Showing an object again, or enabling a behaviour, calls OnEnable; hiding or disabling
//   calls OnDisable. Hiding an object ends the routines of its behaviours (disabling a
//   single behaviour does not); invokes go on until cancelled or destroyed.
//
// Each frame:
//   1. The clocks advance (game time by the frame's length times timeScale).
//   2. Input for this frame, audio positions, then host answers posted during the last
//      frame arrive as by-name messages and the store's answers reach their listener;
//      file requests made before this frame complete; pointer events reach UI elements,
//      then colliders.
//   3. Start, for every behaviour enabled since the last frame, in creation order.
//   4. As many fixed steps of 0.02 s as game time requires; each: FixedUpdate, then the
//      trigger and collision contacts, then routines waiting for NextFixedStep.
//   5. Update.
//   6. Due invokes (by due time, then request order), then ready routines (by the
//      moment they became ready, then the order they last yielded): NextFrame, Seconds,
//      RealSeconds and Until waits; none of them resumes in the frame it was made.
//   7. Animation, then tweens.
//   8. LateUpdate, then UI layout and the contacts of objects moved since the last step,
//      then the immediate-mode interface's pass (OnGUI).
//   9. Routines waiting for EndOfFrame.
//  10. Destroys that are due, in request order: OnDisable (if enabled), then OnDestroy.
//  11. A requested scene load: every behaviour of the current scene gets OnDisable, then
//      OnDestroy, in creation order; the new scene is built and woken. Objects kept with
//      DontDestroyOnLoad stay, with their routines. Background loads advance here.
//
// Updates, fixed updates and late updates reach shown, enabled, started behaviours in
// creation order. Behaviours created during a frame get their Start in the next one.
// Focus, pause and quit events reach every shown and enabled behaviour of every loaded
// scene in creation order. Quitting runs OnApplicationQuit, then unloads everything
// (OnDisable, OnDestroy) and flushes the preferences.
// An exception thrown by a handler is logged and ends only that handler.
