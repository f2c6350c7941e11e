#pragma once

namespace lekha::ui {

// The keys the platform gives every window, wherever the window's own keys leave them free:
// Enter on a focused command button presses it, as Space does; F10, like Alt pressed and let go
// alone, puts the keyboard on the menu bar of the window it is pressed in, where the arrows walk
// the menus, Enter runs a command and Esc leaves. A key that a window or one of its controls
// takes for itself (an Enter chain, a grid's keys, F10 in a box) stays theirs, and a button
// that Enter already presses is pressed once.
// Once for the application, before the first window.
void usePlatformKeys();

}  // namespace lekha::ui
