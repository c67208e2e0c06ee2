#include "puzzle/okrightdlg.h"

#include "puzzle/creditstext.h"
#include "toolkit/forms/guard.h"

TOKRightDlg* OKRightDlg = nullptr;

namespace {

// The column turns back up this far before the bottom of its scrolled height.
constexpr int TurnBeforeEnd = 200;
constexpr int StepIntervalMs = 50;

} // namespace

TOKRightDlg::TOKRightDlg()
{
    setupUi(this);
    const std::array<tk::Label*, 3> labels{RxLabel1, RxLabel2, RxLabel3};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setCaption(QString::fromStdString(credits::LabelCaption(static_cast<int>(i) + 1)));
    setupForm();
    // In the stand-in for the credits' font, "Escalonada Arriba- Abajo" would lose its
    // last letter.
    tk::tightenSpacing(RxLabel1, 2);

    Timer1.setInterval(StepIntervalMs);
    // Each showing starts the column again from the top: a step while hidden would show nothing.
    Timer1.runWhileShown(this);
    tk::on(&Timer1, &QTimer::timeout, this, &TOKRightDlg::Timer1Timer);
    tk::on(OvalButton1, &tk::OvalButton::clicked, this, &TOKRightDlg::OKBtnClick);
}

void TOKRightDlg::FormActivate()
{
    ScrollingDown = true;
    ScrollBox1->setPosition(0);
}

void TOKRightDlg::Timer1Timer()
{
    int position = ScrollBox1->position();
    ScrollBox1->setPosition(ScrollingDown ? position + 1 : position - 1);
    position = ScrollBox1->position();
    if (position >= ScrollBox1->range() - TurnBeforeEnd)
        ScrollingDown = false;
    if (position <= 0)
        ScrollingDown = true;
}

void TOKRightDlg::OKBtnClick()
{
    Close();
}
