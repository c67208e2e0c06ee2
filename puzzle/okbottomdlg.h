// The confirmation question "Are you sure...", asked before a deal and before the end.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_okbottomdlg.h"

class TOKBottomDlg : public tk::Form, private Ui::TOKBottomDlg {
    Q_OBJECT
public:
    TOKBottomDlg();

    void OKBtnClick();
    void CancelBtnClick();
};

extern TOKBottomDlg* OKBottomDlg;
