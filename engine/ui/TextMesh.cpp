#include "engine/ui/TextMesh.h"
