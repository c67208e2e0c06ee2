/*
 * Collects key-downs in five fixed places and compares them as a whole with the code, so neither
 * order nor repeats matter.
 */
#include "puzzle/altkeycode.h"

namespace {
constexpr std::string_view Code = "TENTH";
}

AltKeyCode::AltKeyCode()
{
    Clear();
}

void AltKeyCode::KeyDown(char key, bool altOnly)
{
    // Such a key-down is ignored completely: places already filled stay filled.
    if (!altOnly)
        return;
    switch (key) {
    case 'T':
        places_[0] = 'T';
        places_[3] = 'T';
        break;
    case 'E':
        places_[1] = 'E';
        break;
    case 'N':
        places_[2] = 'N';
        break;
    case 'H':
        places_[4] = 'H';
        break;
    default:
        Clear();
        break;
    }
}

void AltKeyCode::Clear()
{
    places_.fill(' ');
}

bool AltKeyCode::Revealed() const
{
    return Text() == Code;
}
