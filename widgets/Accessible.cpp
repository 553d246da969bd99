// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Accessible.h"

#include "widgets/AccessibleTable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <optional>

namespace quorvane {

namespace {

// Gives marked widgets an accessible interface of their own in place of Qt's. makeAccessible
// stamps the kind on the widget as a dynamic property and keeps its callbacks in a shared table
// keyed by object. When Qt next asks for the widget's interface, the installed factory reads the
// stamp and builds a Marked, which looks the callbacks up again on each call. The factory and the
// stamp must both be in place before that query, or Qt would build and cache its default
// interface.
constexpr const char* kKindProperty = "quorvaneAccessibleKind";

// Either member may be empty: actions with no `checked`, or the reverse. A control marked with
// neither has no entry, so readers must allow for a missing one.
struct Extras {
    std::vector<AccessibleAction> actions;
    std::function<bool()> checked;
};

// The actions and states of the marked controls, by control; an entry goes with its control.
QHash<const QObject*, Extras>& extras() {
    static QHash<const QObject*, Extras> all;
    return all;
}

std::optional<AccessibleKind> kindOf(const QObject* object) {
    const QVariant kind = object->property(kKindProperty);
    // Tests that the property exists, not its value: Pane is stored as 0 and is still a mark.
    if (!kind.isValid())
        return std::nullopt;
    return static_cast<AccessibleKind>(kind.toInt());
}

// Left out of a screen's children: pictures only for show, and the controls that a table on
// the screen reads as its own.
bool isLeftOut(const QObject* object) {
    // An unmarked widget has no kind, which never equals Decor, so it stays among the children
    // unless a table claims it.
    return kindOf(object) == AccessibleKind::Decor || isTablePart(object);
}

QAccessible::Role roleOf(AccessibleKind kind) {
    switch (kind) {
    case AccessibleKind::Pane:
        return QAccessible::Pane;
    case AccessibleKind::Button:
        return QAccessible::Button;
    case AccessibleKind::Toggle:
        // Qt 6.4 gives AT-SPI no toggle button; a check box, checked while held, says the same.
        return QAccessible::CheckBox;
    case AccessibleKind::Link:
        return QAccessible::Link;
    case AccessibleKind::Option:
        return QAccessible::RadioButton;
    case AccessibleKind::Picture:
    case AccessibleKind::Decor:
        return QAccessible::Graphic;
    case AccessibleKind::NewsLine:
        // Qt's "client" is AT-SPI's "filler", whose role Orca leaves unsaid: only the news is
        // heard.
        return QAccessible::Client;
    }
    return QAccessible::Client;
}

class Marked : public QAccessibleWidget {
public:
    Marked(QWidget* widget, AccessibleKind kind)
        : QAccessibleWidget(widget, roleOf(kind)), kind_(kind) {}

    AccessibleKind kind() const { return kind_; }

    // A name is sought in order: the news for a NewsLine, even when empty, then the explicit
    // accessible name, then the label's or button's own text. Other kinds of text, and widgets
    // with none of these, go to Qt.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (kind_ == AccessibleKind::NewsLine)
                return widget()->property(kNewsProperty).toString();
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                return button->text().simplified();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        const Extras* more = findExtras();
        if (kind_ == AccessibleKind::Toggle) {
            st.checkable = true;
            // Without an entry or a callback a Toggle reads as unchecked; calling an empty
            // std::function would throw.
            st.checked = more && more->checked && more->checked();
        }
        if (kind_ == AccessibleKind::Option) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget());
            st.checkable = true;
            st.checked = button && button->isChecked();
        }
        if (kind_ == AccessibleKind::Link)
            st.linked = true;
        return st;
    }

    // Pictures only for show are left out of the tree, and a table's cells are its own.
    int childCount() const override { return static_cast<int>(children().size()); }
    // The index counts only the filtered children, as in childCount and indexOfChild, and the
    // three must agree. With children Decor, A, B the count is 2, child(0) is A and the index of B
    // is 1.
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> all = children();
        if (index < 0 || index >= all.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        // A left-out widget, or an interface with no widget behind it, is not in the list and
        // gives -1.
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    QStringList actionNames() const override {
        const Extras* more = findExtras();
        if (!more || more->actions.empty())
            return QAccessibleWidget::actionNames();
        QStringList names;
        for (const AccessibleAction& action : more->actions)
            names.push_back(action.name());
        return names;
    }
    void doAction(const QString& name) override {
        const Extras* more = findExtras();
        if (!more || more->actions.empty()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        for (const AccessibleAction& action : more->actions) {
            // Names are asked afresh here, so a name listed before the state changed may match
            // nothing, and then nothing runs.
            if (action.name() == name) {
                action.run();
                // Stops at the first match: running an action can change what the later ones are
                // called, and one of those could then match too.
                return;
            }
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const Extras* more = findExtras();
        if (!more || more->actions.empty())
            return QAccessibleWidget::keyBindingsForAction(name);
        // Own actions have no key bindings to report; Qt's would describe the actions they
        // replaced.
        return {};
    }

private:
    // The pointer leads into the shared hash, so use it only within the call: adding or removing
    // an entry can invalidate it.
    const Extras* findExtras() const {
        const auto found = extras().constFind(object());
        return found == extras().constEnd() ? nullptr : &*found;
    }
    QList<QWidget*> children() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Child windows such as dialogs are not part of this widget's content. Hidden children
            // stay in the list.
            if (child && !child->isWindow() && !isLeftOut(child))
                shown.push_back(child);
        }
        return shown;
    }

    AccessibleKind kind_;
};

// Null means "not ours" and lets Qt go on to other factories or its default interface. Qt's cache
// takes over the Marked that is returned.
QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const std::optional<AccessibleKind> kind = kindOf(object);
    if (!kind)
        return nullptr;
    return new Marked(static_cast<QWidget*>(object), *kind);
}

void installFactoryOnce() {
    // The initialiser of a local static runs once, so each makeAccessible call can come through
    // here.
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void makeAccessible(QWidget* control, AccessibleKind kind, std::vector<AccessibleAction> actions,
                    std::function<bool()> checked) {
    installFactoryOnce();
    control->setProperty(kKindProperty, static_cast<int>(kind));
    if (!actions.empty() || checked) {
        extras().insert(control, Extras{std::move(actions), std::move(checked)});
        // Without this, a later object at the same address would find the old control's callbacks.
        // By now `gone` is only a key, as its widget part is already destroyed.
        QObject::connect(control, &QObject::destroyed,
                         [](QObject* gone) { extras().remove(gone); });
    }
    // An interface Qt made for the control before it was marked would stay in its cache.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    // The query above may itself have just built a Marked, which is kept. Any other interface is
    // dropped from the cache, so the next query reaches our factory.
    if (made && !dynamic_cast<Marked*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace quorvane
