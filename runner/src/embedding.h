// What the runner keeps for a program that embeds it: the latest output of
// each watched box, the names it receives, and where its masses lie.
#pragma once

#include "sprung/runner.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace sprung {

struct Embedding {
    explicit Embedding(Runner& r) : runner(r) {}

    Runner& runner;
    // Per box, the first of its outlets' slots, or kNotWatched; watched
    // boxes only, so that a send of another costs one comparison.
    static constexpr std::uint32_t kNotWatched = UINT32_MAX;
    std::vector<std::uint32_t> first_slot;
    std::deque<LatestOutput> slots;
    bool observing = false;

    // A name the program receives: the kernel calls it as it calls a
    // `receive` object, with the header as the object.
    struct Receiver {
        t_object header{};
        t_symbol* name;
        std::function<void(const NamedMessage&)> callback;
    };
    std::deque<Receiver> receivers;

    // The boxes of each class of mass, found when first asked for.
    // The masses of each dimension, with where each keeps its position and
    // velocity in its record.
    struct MassBoxes {
        struct Kept {
            const unsigned char* position;
            bool position_in_atoms;
            const unsigned char* velocity;
            bool velocity_in_atoms;
        };
        struct OfDimension {
            std::vector<std::uint32_t> boxes;
            std::vector<Kept> kept;
        };
        OfDimension of[3];
    };
    std::optional<MassBoxes> mass_boxes;

    void watch(std::size_t box);
    const MassBoxes& masses();
};

// The runner's embedding state, made when first asked for.
Embedding& embedding_of(Runner& runner, Runner::Impl& impl);

}  // namespace sprung
