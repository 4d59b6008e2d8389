/*
 * Wraps the sickle's drag in its holder's two animations. The release rewrites the stored harvest
 * slots from the timer's list in one group, emptied slots included, so keys and memory agree;
 * without a started timer nothing is stored.
 */
#include "field/DragSrp.h"

#include "base/PrefKeys.h"
#include "core/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "field/TimerDzak.h"

bool DragSrp::Grab() {
    if (Kucica) Kucica->Play(kKucicaAnimacija);
    return true;
}

void DragSrp::Releasing() {
    if (const TimerDzak* timer = IfStarted(Managers::DzakTimer))
        engine::PlayerPrefs::WriteTogether([timer] {
            for (std::size_t i = 0; i < timer->okosenaNjiva.size(); ++i)
                engine::PlayerPrefs::SetString(PrefKeys::WithIndex(PrefKeys::kOkosenaPrefix, static_cast<int>(i)),
                                               timer->okosenaNjiva[i]);
        });
    if (Kucica) Kucica->Play(kKadVraca);
}
