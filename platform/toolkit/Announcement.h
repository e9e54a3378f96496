#pragma once

#include <QString>
#include <vector>

class QWidget;

// Tells screen readers `text` at once, on behalf of `from` (a control or a window), whether or not
// it has the focus: a command's result, a probe's new pixel, a hint asked for. Screen readers
// present a changed description of a control that lacks the focus not at all, and some Qt
// releases send a changed description in a form they refuse, so results are told this way.
// Where Qt has announcements (6.8 on), it is one; before that, it is text inserted, and selected,
// in a child of the control with the focus, which screen readers speak as it stands. A text told
// while its window is not the active one waits until it is, the newest alone. Nothing is sent
// while no assistive technology listens.
void Announce(QWidget& from, const QString& text);

// While it lives, every announcement's text is also kept here, so that tests can check what
// screen readers are told.
class AnnouncementCapture {
public:
    AnnouncementCapture();
    ~AnnouncementCapture();
    AnnouncementCapture(const AnnouncementCapture&) = delete;
    AnnouncementCapture& operator=(const AnnouncementCapture&) = delete;

    const std::vector<QString>& Announced() const { return announced_; }
    void Clear() { announced_.clear(); }

private:
    friend void Announce(QWidget& from, const QString& text);

    std::vector<QString> announced_;
};
