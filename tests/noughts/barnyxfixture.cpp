/*
 * Looks up Barnyx's controls by object name on Form1, so that tests can name squares by row and
 * column and read marks and scores straight from the widgets, once SetUp has created the forms.
 */
#include "tests/noughts/barnyxfixture.h"

#include "noughts/barnyxprogram.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/speedbutton.h"

void BarnyxWindows::SetUp()
{
    assembleBarnyx(app);
}

tk::SpeedButton* BarnyxWindows::square(Square s)
{
    // Row 1, column 1 gives 0 + 1 + 2 = 3 and row 3, column 3 gives 6 + 3 + 2 = 11.
    const QByteArray name = "SpeedButton" + QByteArray::number(3 * (s.row - 1) + s.col + 2);
    return control<tk::SpeedButton>(Form1, name.constData());
}

void BarnyxWindows::clickSquares(std::initializer_list<Square> squares)
{
    for (Square s : squares)
        click(square(s));
}

std::vector<QString> BarnyxWindows::captions()
{
    std::vector<QString> all;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            all.push_back(square({r, c})->text());
    return all;
}

QString BarnyxWindows::scoreX()
{
    return control<tk::Label>(Form1, "RxLabel1")->caption();
}

QString BarnyxWindows::scoreO()
{
    return control<tk::Label>(Form1, "RxLabel2")->caption();
}
