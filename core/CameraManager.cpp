/*
 * Moves the camera to a fixed preset for a room. Each public Cam function passes its projection,
 * lens value and three placement vectors to Apply, which does all the work. Switching is
 * immediate, with no blend between presets, and does not depend on Startup having run.
 */
#include "core/CameraManager.h"

#include "engine/camera/Camera.h"

using engine::Camera;

void CameraManager::Startup() { status_ = ManagerStatus::Started; }

// `lens` is read according to the projection: with `orthographic` true, 10 is an orthographic
// size; with false, 68.8 is a field of view. The projection goes to Camera::main() and the
// placement to CameraMain, and each half is skipped on its own when its object is null.
void CameraManager::Apply(bool orthographic, float lens, const engine::Vector3& position, const engine::Vector3& rotation,
                          const engine::Vector3& scale) {
    if (Camera* cam = Camera::main()) {
        cam->SetOrthographic(orthographic);
        if (orthographic)
            cam->SetOrthographicSize(lens);
        else
            cam->SetFieldOfView(lens);
    }
    if (!CameraMain) return;
    // Position and scale are relative to CameraMain's parent, so presets shift if that parent is
    // moved.
    CameraMain->transform().SetLocalPosition(position);
    CameraMain->transform().SetEulerAngles(rotation);
    CameraMain->transform().SetLocalScale(scale);
}

void CameraManager::CamToLiv() { Apply(false, kLivingRoomFov, PozicijaDnevna, RotacijaDnevna, ScalaDnevna); }
void CameraManager::CamToKitchen() { Apply(false, kKitchenFov, PozicijaKujna, RotacijaKujna, ScalaKujna); }
void CameraManager::CamToWc() { Apply(false, kWcFov, PozicijaWc, RotacijaWc, ScalaWc); }
void CameraManager::CamToPresvlacenje() {
    Apply(false, kDressingRoomFov, PozicijaPresvlacenje, RotacijaPresvlacenje, ScalaPresvlacenje);
}
void CameraManager::CamtoNjiva() { Apply(true, kFieldSize, PozicijaNjiva, RotacijaNjiva, ScalaNjiva); }
void CameraManager::CamtoSupermarket() {
    Apply(true, kSupermarketSize, PozicijaSuperMarket, RotacijaSuperMarket, ScalaSuperMarket);
}

const engine::MethodTable& CameraManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<CameraManager>()
                                                 .Add("CamToLiv", &CameraManager::CamToLiv)
                                                 .Add("CamToKitchen", &CameraManager::CamToKitchen)
                                                 .Add("CamToWc", &CameraManager::CamToWc)
                                                 .Add("CamToPresvlacenje", &CameraManager::CamToPresvlacenje)
                                                 .Add("CamtoNjiva", &CameraManager::CamtoNjiva)
                                                 .Add("CamtoSupermarket", &CameraManager::CamtoSupermarket);
    return table;
}
