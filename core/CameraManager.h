/*
 * Keeps a position, a rotation and a scale for each of six camera presets as public fields, and
 * the matching lens values as constants. The functions take no arguments, so choosing a room means
 * choosing a function.
 */
#pragma once
#include "base/IGameManager.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// The room camera presets: projection, lens and placement of the camera for each room
// the room controller moves to. There is no preset for the bedroom.
class CameraManager : public engine::Behaviour, public IGameManager {
public:
    ManagerStatus status() const override { return status_; }
    void Startup() override;

    void CamToLiv();
    void CamToKitchen();
    void CamToWc();
    void CamToPresvlacenje();
    void CamtoNjiva();
    void CamtoSupermarket();
    const engine::MethodTable& Methods() const override;

    // The object that gets moved. While it is null a preset still changes the projection and lens
    // of the main camera.
    engine::GameObject* CameraMain = nullptr;
    engine::Vector3 PozicijaDnevna, PozicijaKujna, PozicijaWc, PozicijaPresvlacenje, PozicijaNjiva, PozicijaSuperMarket;
    engine::Vector3 RotacijaDnevna, RotacijaKujna, RotacijaWc, RotacijaPresvlacenje, RotacijaNjiva, RotacijaSuperMarket;
    // Scales start at one, so a preset whose scale is never assigned keeps CameraMain at normal
    // size.
    engine::Vector3 ScalaDnevna = engine::Vector3::one(), ScalaKujna = engine::Vector3::one(),
                    ScalaWc = engine::Vector3::one(), ScalaPresvlacenje = engine::Vector3::one(),
                    ScalaNjiva = engine::Vector3::one(), ScalaSuperMarket = engine::Vector3::one();

    // These four are fields of view for the perspective presets; the two sizes after them belong
    // to the orthographic presets. The two kinds are not interchangeable, as both travel through
    // the same `lens` parameter.
    static constexpr float kLivingRoomFov = 17.f;
    static constexpr float kKitchenFov = 68.8f;
    static constexpr float kWcFov = 50.f;
    static constexpr float kDressingRoomFov = 36.f;
    static constexpr float kFieldSize = 10.f;
    static constexpr float kSupermarketSize = 0.85f;

private:
    void Apply(bool orthographic, float lens, const engine::Vector3& position, const engine::Vector3& rotation,
               const engine::Vector3& scale);
    ManagerStatus status_ = ManagerStatus::Shutdown;
};
