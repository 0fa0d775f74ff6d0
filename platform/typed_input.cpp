#include "platform/typed_input.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace platform {

namespace {

// The box's validator, and the filter that tells the user's edits from the program's:
// the box sees its input events through it, so validation knows it is the user typing.
class TypedInput : public QValidator {
    Q_OBJECT

public:
    explicit TypedInput(QLineEdit *box) : QValidator(box), box_(box)
    {
        setObjectName(QStringLiteral("platform_typed_input"));
        box->setValidator(this);
        box->installEventFilter(this);
    }

    static TypedInput *of(QLineEdit *box)
    {
        if (auto *t = box->findChild<TypedInput *>(QStringLiteral("platform_typed_input"),
                                                   Qt::FindDirectChildrenOnly))
            return t;
        return new TypedInput(box);
    }

    int limit = 0;
    bool comma = false;

    State validate(QString &input, int &) const override
    {
        if (!typing_)
            return Acceptable;
        if (comma)
            input.replace(QLatin1Char(','), QLatin1Char('.'));
        if (limit > 0 && input.size() > limit && input.size() > before_)
            return Invalid;
        return Acceptable;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != box_ || typing_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::MouseButtonRelease:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        // Delivered here, so the edits it makes are validated as the user's.
        typing_ = true;
        before_ = int(box_->text().size());
        const QPointer<QObject> self(this);
        static_cast<QObject *>(box_)->event(event);
        if (self)
            typing_ = false;
        return true;
    }

private:
    QLineEdit *box_;
    bool typing_ = false;
    int before_ = 0;
};

} // namespace

void limitTyping(QLineEdit *box, int length)
{
    TypedInput::of(box)->limit = length;
}

void commaAsDecimalPoint(QLineEdit *box)
{
    TypedInput::of(box)->comma = true;
}

} // namespace platform

#include "typed_input.moc"
