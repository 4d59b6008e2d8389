#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// A button that opens one web address.
class OpenURL : public engine::Behaviour {
public:
    std::string websiteAddress;
    void OpenURLOnClick();
    const engine::MethodTable& Methods() const override;
};
