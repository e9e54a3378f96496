#include "platform/toolkit/ErrorReport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <new>

#include "platform/toolkit/Form.h"
#include "platform/types/Errors.h"
#include "platform/types/Translation.h"
#include "platform/types/Waiting.h"

namespace {

ErrorReportCapture* capture = nullptr;

ErrorReport ReportOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CommandError& commandError) {
        return {Translate("ErrorKind", commandError.Kind()), commandError.what(),
                commandError.FieldToMend()};
    } catch (const std::bad_alloc&) {
        return {Translate("ErrorReport", "Out of memory"),
                Translate("ErrorReport", "There is not enough memory to finish the command."),
                std::nullopt};
    } catch (const std::exception& other) {
        return {Translate("ErrorReport", "Unexpected error"), other.what(), std::nullopt};
    } catch (...) {
        return {Translate("ErrorReport", "Unexpected error"),
                Translate("ErrorReport", "The command failed for an unknown reason."),
                std::nullopt};
    }
}

// A screen reader says the box's title, the heading, and then its text: the text is named by the
// message alone, so that the heading is heard once. The icon is named by what it shows, and the
// row of buttons passes no focus on to its button, so that only the button says it has the focus.
void DescribeForScreenReaders(QMessageBox& box, const QString& message) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setAccessibleName(label->pixmap().isNull()
                                     ? message
                                     : QString::fromStdString(Translate("ErrorReport", "Warning")));
    }
    for (QDialogButtonBox* buttons : box.findChildren<QDialogButtonBox*>()) {
        buttons->setFocusProxy(nullptr);
    }
}

// Once the report is closed, the field to mend takes the focus from the control that had it, its
// text selected so that what is typed replaces it.
void FocusFieldToMend(QWidget* window, const ErrorReport& report) {
    const auto* form = dynamic_cast<const Form*>(window);
    if (form == nullptr || !report.fieldToMend ||
        *report.fieldToMend >= form->FieldsToMend().size()) {
        return;
    }
    QWidget* field = form->FieldsToMend()[*report.fieldToMend];
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    }
}

void Show(QWidget* window, const ErrorReport& report) {
    const QString heading = QString::fromStdString(report.heading);
    const QString message = QString::fromStdString(report.message);
    QMessageBox box(QMessageBox::Warning, heading, {}, QMessageBox::Ok, window);
    // Rich text for a bold heading; the message is escaped, since it may quote what the user typed.
    box.setTextFormat(Qt::RichText);
    box.setText("<b>" + heading.toHtmlEscaped() + "</b><p>" + message.toHtmlEscaped() + "</p>");
    DescribeForScreenReaders(box, message);
    box.exec();
}

}  // namespace

void RunReportingErrors(QWidget* window, const std::function<void()>& command) {
    try {
        command();
    } catch (const WaitStopped&) {
        // The user stopped the command's wait, by Escape or by closing the window: nothing to
        // report.
    } catch (...) {
        const ErrorReport report = ReportOf(std::current_exception());
        const QPointer<QWidget> stillThere = window;
        if (capture != nullptr) {
            capture->reports_.push_back(report);
        } else {
            Show(window, report);
        }
        FocusFieldToMend(stillThere, report);
    }
}

ErrorReportCapture::ErrorReportCapture() {
    capture = this;
}

ErrorReportCapture::~ErrorReportCapture() {
    capture = nullptr;
}
