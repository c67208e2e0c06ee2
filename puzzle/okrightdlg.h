// The credits: a column with the logo, the program's name and the arrangements it knows,
// scrolling slowly down and back up while the dialog is open.
#pragma once

#include "toolkit/forms/form.h"
#include "toolkit/forms/timer.h"
#include "ui_okrightdlg.h"

class TOKRightDlg : public tk::Form, private Ui::TOKRightDlg {
    Q_OBJECT
public:
    TOKRightDlg();

    bool ScrollingDown = false;

    void OKBtnClick();
    // One step of the bouncing scroll.
    void Timer1Timer();

protected:
    void FormActivate() override;

private:
    tk::Timer Timer1{this, "Timer1"};
};

extern TOKRightDlg* OKRightDlg;
