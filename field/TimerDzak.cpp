#include "field/TimerDzak.h"

void TimerDzak::Startup() {
    status_ = ManagerStatus::Started;
}
