/*
 * Turns the two buttons into the modal result of the question: mrOk for one, the answer of a
 * closed form for the other.
 */
#include "puzzle/okbottomdlg.h"

#include "toolkit/forms/guard.h"

TOKBottomDlg* OKBottomDlg = nullptr;

TOKBottomDlg::TOKBottomDlg()
{
    // Creates the buttons, so it must precede connecting them.
    setupUi(this);
    setupForm();
    tk::on(OvalButton1, &tk::OvalButton::clicked, this, &TOKBottomDlg::OKBtnClick);
    tk::on(OvalButton2, &tk::OvalButton::clicked, this, &TOKBottomDlg::CancelBtnClick);
}

void TOKBottomDlg::OKBtnClick()
{
    setModalResult(tk::mrOk);
}

void TOKBottomDlg::CancelBtnClick()
{
    // Closing a modally shown form answers 2.
    setModalResult(tk::mrNone);
    Close();
}
