#include "platform/toolkit/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"

namespace {

// The window as a frame, its children in reading order: the order in which Tab visits its
// controls, with the panels in their places, rather than the order in which they were added.
class WindowAccessibility : public QAccessibleWidget {
public:
    explicit WindowAccessibility(Form& window)
        : QAccessibleWidget(&window, QAccessible::Window), window_(window) {}

    int childCount() const override { return static_cast<int>(window_.ReadingOrder().size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(
            window_.ReadingOrder()[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*>& order = window_.ReadingOrder();
        const auto found = std::ranges::find(order, child->object());
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    }

private:
    Form& window_;
};

// A control whose description is its hint, asked for afresh each time it is read.
template <typename Described>
class DescribedAccessibility : public QAccessibleWidget {
public:
    DescribedAccessibility(Described& control, QAccessible::Role role)
        : QAccessibleWidget(&control, role), control_(control) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Description ? control_.Description()
                                                : QAccessibleWidget::text(kind);
    }

protected:
    Described& control_;
};

// A push button, named by its caption. Its press, like Qt's own, starts an animated click and
// returns at once, so the screen reader's call is answered before the command runs.
class ButtonAccessibility : public DescribedAccessibility<Button> {
public:
    explicit ButtonAccessibility(Button& button)
        : DescribedAccessibility(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && control_.accessibleName().isEmpty()) {
            return control_.text();
        }
        return DescribedAccessibility::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = control_.isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (control_.isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (control_.isEnabled()) {
            control_.animateClick();
        }
    }
};

// Qt's accessibility cache owns the interfaces it is given.
QAccessibleInterface* OwnInterface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<Form*>(object)) {
        return new WindowAccessibility(*window);
    }
    if (auto* button = dynamic_cast<Button*>(object)) {
        return new ButtonAccessibility(*button);
    }
    if (auto* panel = dynamic_cast<PictureBox*>(object)) {
        // Presented as a picture.
        return new DescribedAccessibility<PictureBox>(*panel, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(OwnInterface), true);
}
