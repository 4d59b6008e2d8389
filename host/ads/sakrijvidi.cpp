/*
 * Relays the banner frame's two buttons to the advert manager by name, using the same method names
 * that adsKovo registers for the host's answers, so a press and a host report run the same
 * handler. Outside the house scene nothing is sent.
 */
#include "host/ads/sakrijvidi.h"

#include "base/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "host/HostProtocol.h"

namespace {
constexpr const char* kLogNoAds = "sakrijvidi: no object Ads";

void SendToAds(const char* method) {
    if (engine::SceneManager::GetActiveScene().buildIndex != SceneIndex::kHouse) return;
    // A negative result is taken as no such object; the placeholder value fills the handlers'
    // string parameter.
    if (engine::GameObject::SendMessageTo(HostProtocol::kAdsObject, method, std::string(HostProtocol::kNoValue)) < 0)
        engine::Log::Error(kLogNoAds);
}
} // namespace

void sakrijvidi::SakrijBaner() { SendToAds(HostProtocol::kBanerceGAsi); }

void sakrijvidi::PrikaziBaner() { SendToAds(HostProtocol::kBanerce); }

const engine::MethodTable& sakrijvidi::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<sakrijvidi>(Behaviour::Methods())
        .Add("SakrijBaner", &sakrijvidi::SakrijBaner)
        .Add("PrikaziBaner", &sakrijvidi::PrikaziBaner);
    return table;
}
