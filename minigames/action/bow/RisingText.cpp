/*
 * Shows short-lived floating texts: Show copies a template and fills it in, and the copy then
 * moves, fades and destroys itself in Update.
 */
#include "minigames/action/bow/RisingText.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"

using engine::GameObject;

void RisingText::Start() {
    alpha = 1.f;
    if (GameObject* camera = GameObject::Find(kCamera)) cam = camera->GetComponent<engine::Camera>();
    crds_delta = {0, 1, 0};
    life_loss = 0.5f;
}

void RisingText::Update() {
    const float dt = engine::Time::deltaTime();
    transform().Translate(crds_delta * dt, true);
    // At 0.5 a second, alpha goes from 1 to 0 in 2 s; the time step keeps this independent of the
    // frame rate.
    alpha -= life_loss * dt;
    const engine::Color faded(color.r, color.g, color.b, alpha);
    if (auto* look = GetComponent<engine::Renderer>(); look && look->material()) look->material()->color = faded;
    if (auto* words = GetComponent<engine::TextMesh>()) words->color = faded;
    if (alpha <= 0.f) {
        GameObject::Destroy(&gameObject());
        return;
    }
    if (cam) {
        transform().LookAt(cam->transform().position());
        transform().SetRotation(cam->transform().rotation());
    }
}

GameObject* RisingText::Show(GameObject* original, const std::string& name, const std::string& text,
                             const engine::Vector3& at) {
    // Without a template there is no text, and the caller gets null.
    if (!original) return nullptr;
    GameObject* copy = GameObject::Instantiate(*original);
    copy->SetName(name);
    copy->transform().SetPosition(at);
    if (auto* words = copy->GetComponent<engine::TextMesh>()) words->text = text;
    // Activated last, so the copy appears with its name, place and text already set.
    copy->SetActive(true);
    return copy;
}
