#pragma once

// The loaders' flags that the house reads and clears: they are the loaders' own statics
// (startup/Loading.h and startup/Loading1.h take them from here), kept in base so that the
// room controller and the pet manager reach them without the loaders. They live as long as
// the app.
struct LoadingFlags {
    // The house opens after the boot scene: its splash cover stays until the first restore.
    static inline bool ShowSplash = false;
    // A dormant hook: nothing sets it, the loaders and the room entries clear it.
    static inline bool Interstitial = false;
    // Set by the boot scene's loader; the room extras read it.
    static inline bool mase = false;
    // The app has had its focus: the pet's meters may catch up on the time away.
    static inline bool isFocus1 = false;
};

struct Loading1Flags {
    // The house opens after a return scene: its loading cover stays until the first restore.
    static inline bool ShowLoading = false;
};
