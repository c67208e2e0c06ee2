#include "noughts/okbottomdlg.h"

#include "toolkit/forms/guard.h"

TOKBottomDlg* OKBottomDlg = nullptr;

namespace {

// Set here rather than in the .ui, whose compiler drops the carriage returns of the
// CR LF line breaks the text is written with.
constexpr char CreditsText[] = "      Barnyx\r\n"
                               "\r\n"
                               "Copyright (c) the Barnyx authors\r\n"
                               "\r\n"
                               "This program is freeware.\r\n"
                               "\r\n"
                               " This  program  designed  in  honor \r\n"
                               "to the programmers that in their/its \r\n"
                               "free times believe games.";

} // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent) : tk::Form(parent)
{
    setupUi(this);
    RxLabel1->setCaption(QString::fromLatin1(CreditsText));
    setupForm();
    // In the stand-in for the dialog's font the widest line would be cut.
    tk::tightenSpacing(RxLabel1, 2);
    tk::on(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);
}

void TOKBottomDlg::OKBtnClick()
{
    setModalResult(tk::mrOk);
}

