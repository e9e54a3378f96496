#include "platform/toolkit/ColorDialog.h"

#include <QApplication>
#include <QColorDialog>

namespace {

// Qt keeps custom colours for the whole process; each dialog starts from blank ones.
void ResetCustomColors() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        QColorDialog::setCustomColor(i, Qt::white);
    }
}

}  // namespace

DialogResult ColorDialog::ShowDialog() {
    ResetCustomColors();
    QColorDialog dialog(QColor::fromRgba(color_.ToArgb()), QApplication::activeWindow());
    // Qt's own dialog, so that custom colours behave the same on every desktop.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return DialogResult::Cancel;
    }
    color_ = Color::FromWord(dialog.selectedColor().rgba());
    return DialogResult::OK;
}
