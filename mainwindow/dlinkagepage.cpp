/*
 * Builds the placeholder linkage page from its designer form, and deletes the form.
 */
#include "dlinkagepage.h"

#include "ui_dlinkagepage.h"

DLinkagePage::DLinkagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLinkagePage)
{
    ui->setupUi(this);
}

DLinkagePage::~DLinkagePage()
{
    delete ui;
}
