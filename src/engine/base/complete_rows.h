#pragma once

// Included by the headers of the kinds' rows (each kind a table of values, written out in its
// own file): a row that leaves a value out is refused in every build, whether or not a warning
// stops the build (LEKHA_WERROR), so that no kind runs on a zero or a null it was never given.
// It holds from here to the end of the including file, where the tree has no initializer that
// leaves a member out either.
#pragma GCC diagnostic error "-Wmissing-field-initializers"
