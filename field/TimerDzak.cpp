#include "field/TimerDzak.h"

#include "engine/core/GameObject.h"

void TimerDzak::Startup() {
    status_ = ManagerStatus::Started;
}

bool TimerDzak::Ubrzaj(int plot) {
    if (plot < 0 || static_cast<std::size_t>(plot) >= NjivaFood.size()) return false;
    NjivaFood[static_cast<std::size_t>(plot)] = 0;
    return true;
}

void TimerDzak::SakrijPanele() {
    for (engine::GameObject* panel : PaneliNjiva)
        if (panel) panel->SetActive(false);
}

const engine::MethodTable& TimerDzak::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<TimerDzak>()
                                                 .Add("Ubrzaj", &TimerDzak::Ubrzaj)
                                                 .Add("SakrijPanele", &TimerDzak::SakrijPanele);
    return table;
}
