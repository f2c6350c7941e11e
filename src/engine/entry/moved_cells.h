#pragma once

namespace lekha::entry {

// How F7 writes the cells of the lines that move up: their figures (quantity, rate, amount) read
// as numbers and written plain, "1,200.00" as "1200" (Plain); or every cell's text as it stood.
enum class MovedCells { Plain, AsTheyStood };

}  // namespace lekha::entry
