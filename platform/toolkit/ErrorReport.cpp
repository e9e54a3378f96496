#include "platform/toolkit/ErrorReport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <new>

#include "platform/types/Errors.h"
#include "platform/types/Translation.h"
#include "platform/types/Waiting.h"

namespace {

ErrorReportCapture* capture = nullptr;

ErrorReport ReportOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CommandError& commandError) {
        return {Translate("ErrorKind", commandError.Kind()), commandError.what()};
    } catch (const std::bad_alloc&) {
        return {Translate("ErrorReport", "Out of memory"),
                Translate("ErrorReport", "There is not enough memory to finish the command.")};
    } catch (const std::exception& other) {
        return {Translate("ErrorReport", "Unexpected error"), other.what()};
    } catch (...) {
        return {Translate("ErrorReport", "Unexpected error"),
                Translate("ErrorReport", "The command failed for an unknown reason.")};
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
        if (capture != nullptr) {
            capture->reports_.push_back(report);
        } else {
            Show(window, report);
        }
    }
}

ErrorReportCapture::ErrorReportCapture() {
    capture = this;
}

ErrorReportCapture::~ErrorReportCapture() {
    capture = nullptr;
}
