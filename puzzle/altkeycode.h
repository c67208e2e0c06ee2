// The key code that reveals the solver: within one press of Alt, the keys T, E, N and H
// each gone down, in any order, spell "TENTH" in five places (a single T fills both of
// its places). The window tells each key-down; the rule decides.
#pragma once

#include <array>
#include <string_view>

class AltKeyCode {
public:
    // Five spaces.
    AltKeyCode();

    // A key went down. `key` is the character on the key, letters in upper case (Caps
    // Lock and Shift make no difference), or '\0' for a key with none, such as Alt's own.
    // `altOnly`: of Alt, Shift and Ctrl, exactly Alt was held. Only such a key-down
    // counts: T, E, N and H fill their places, any other key clears all five.
    void KeyDown(char key, bool altOnly);

    void Clear();
    // The five places spell "TENTH".
    bool Revealed() const;
    std::string_view Text() const { return {places_.data(), places_.size()}; }

private:
    std::array<char, 5> places_{};
};
