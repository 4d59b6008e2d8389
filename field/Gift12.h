#pragma once
#include "field/GiftBox.h"

// The living room's second gift box ("LivingChest"), opened by a press on it or by the
// by-name message "Otvori"; the same popup as the first box, without sound or volume changes.
class Gift12 : public GiftBox {
public:
    void Start() override;
    void OnMouseDown() override;
    void Otvori();
    void ShowVideo1() override;
    const engine::MethodTable& Methods() const override;
};
