// The credits dialog: the credits text, the school the program was designed at, and OK.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_okbottomdlg.h"

class TOKBottomDlg : public tk::Form, private Ui::TOKBottomDlg {
    Q_OBJECT
public:
    TOKBottomDlg();

    void OKBtnClick();
};

extern TOKBottomDlg* OKBottomDlg;
