// SPDX-License-Identifier: MIT
#include "ui/help_dlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

#include "i18n/game_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_font.h"
#include "ui/dialog_units.h"

namespace {

// Larger than a help file needs: a longer one is a wrong file, not help.
constexpr qint64 MostHelp = 1 << 20;

}  // namespace

// Builds the whole window in one pass: the file that HelpFileName() names is read from the
// application's directory and shown as Markdown, its tables are reformatted, and an OK button that
// closes the dialog goes below. The two parts of the path are joined as they stand, so a directory
// without its ending '/' leads to the error text.
CHelpDlg::CHelpDlg(const QString& appDirectory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      m_text(new QTextBrowser(this)) {
    setWindowTitle(tr("帮助"));
    setFont(DialogFont());
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setOpenLinks(false);
    QFile file(appDirectory + HelpFileName());
    // The size is tested before anything is read, so an oversized file never reaches memory.
    // Exactly 1048576 bytes still pass; one more gives the same message as a file that cannot be
    // opened.
    if (file.open(QIODevice::ReadOnly) && file.size() <= MostHelp) {
        m_text->setMarkdown(QString::fromUtf8(file.readAll()));
        // The tables' cells get room between their text and their lines.
        for (QTextFrame* frame : m_text->document()->rootFrame()->childFrames()) {
            // The root's child frames need not be tables; the cast gives null for the others,
            // which keep their format.
            auto* table = qobject_cast<QTextTable*>(frame);
            if (table == nullptr) continue;
            QTextTableFormat format = table->format();
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setBorderCollapse(true);
            table->setFormat(format);
        }
    } else
        m_text->setPlainText(tr("帮助文件 %1 无法读取。").arg(file.fileName()));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    ClearAutoDefault(*this);
    ok->setDefault(true);
    resize(DluX(400), DluY(330));
}
