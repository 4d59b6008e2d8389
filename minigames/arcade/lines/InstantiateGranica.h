#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

// A border piece of a colour-lines cell: when it starts it loads its piece by name from
// the scene's resources (the hidden object "Resources"), puts a copy on the cell and
// scales it up to the cell's picture.
//
// Log line: "border piece missing: <name>" (the cell stays without it).
class InstantiateGranica : public engine::Behaviour {
public:
    static constexpr const char* kResources = "Resources";
    static constexpr float kScale = 16.896f;
    // The pieces of the 3 x 3 block, row by row from the top left (the centre piece has no
    // column digit).
    static constexpr std::array<const char*, 9> kPieces{"Granica1Gore",    "Granica2Gore",   "Granica3Gore",
                                                        "Granica1Sredina", "GranicaSredina", "Granica3Sredina",
                                                        "Granica1Dole",    "Granica2Dole",   "Granica3Dole"};

    explicit InstantiateGranica(std::string resource) : resource_(std::move(resource)) {}
    const std::string& resource() const { return resource_; }
    void Start() override;

private:
    std::string resource_;
};
