#include "noughts/okbottomdlg.h"

#include "toolkit/forms/guard.h"

TOKBottomDlg* OKBottomDlg = nullptr;

TOKBottomDlg::TOKBottomDlg()
{
    setupUi(this);
    setupForm();
    // In the stand-in for the dialog's font the widest line would be cut.
    tk::tightenSpacing(RxLabel1, 2);
    tk::on(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);
}

void TOKBottomDlg::OKBtnClick()
{
    setModalResult(tk::mrOk);
}
