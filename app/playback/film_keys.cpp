#include "playback/film_keys.h"

#include "nodes/nod.h"

namespace playback {

// Every copy is a Korvel key's own Clone, hence a CNod.
const CNod* FilmKeys::Key(int number) const {
    return dynamic_cast<const CNod*>(Engine(number));
}

} // namespace playback
