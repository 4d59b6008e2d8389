#pragma once
#include "field/FieldDrag.h"

// A sack on the field's bench (tag "hranaNjiva"), dragged onto a plot to plant it. An empty
// bench slot starts no drag: it opens the supermarket ("OVDE"); a sack logs "CEKAJ".
class DragHrana : public FieldDrag {
protected:
    bool Grab() override;
    void Released() override;
};
