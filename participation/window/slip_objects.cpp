#include "participation/window/slip_objects.h"

#include "participation/printing/slip_text_layout.h"
#include "platform/codepage1252.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace participation {

QColor vbColor(std::uint32_t value)
{
    if (value & 0x80000000u) {
        // The system colours the slip uses, as the classic Windows scheme gives them.
        switch (value & 0xFFu) {
        case 5:
            return QColor(255, 255, 255); // window background
        case 8:
            return QColor(0, 0, 0); // window text
        case 15:
            return QColor(212, 208, 200); // button face
        case 16:
            return QColor(128, 128, 128); // button shadow
        case 20:
            return QColor(255, 255, 255); // button highlight
        case 21:
            return QColor(64, 64, 64); // dark shadow
        case 22:
            return QColor(212, 208, 200); // light
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QRect screenRect(const MarcoCm &r)
{
    using namespace platform::units;
    const int x = int(std::lround(cmToPixels(r.Left)));
    const int y = int(std::lround(cmToPixels(r.Top)));
    const int w = int(std::lround(cmToPixels(r.Width)));
    const int h = int(std::lround(cmToPixels(r.Height)));
    return QRect(x, y, w, h);
}

void SlipPlaced::setLeft(Cifra v)
{
    g_->Left = v;
    place();
}

void SlipPlaced::setTop(Cifra v)
{
    g_->Top = v;
    place();
}

void SlipPlaced::setWidth(Cifra v)
{
    g_->Width = v;
    place();
}

void SlipPlaced::setHeight(Cifra v)
{
    g_->Height = v;
    place();
}

void SlipPlaced::Move(Cifra left, Cifra top, Cifra width, Cifra height)
{
    *g_ = {left, top, width, height};
    place();
}

void SlipPlaced::enlaza(MarcoCm &entrada)
{
    entrada = *g_;
    g_ = &entrada;
}

void SlipPlaced::place()
{
    widget_.setGeometry(screenRect(*g_));
}

namespace {

// A box's frame for the mouse: bare (it draws nothing), stacked just above its box, it
// hands what the mouse does there to the box's text at the same point of the screen.
class BoxMouseArea : public QWidget {
public:
    BoxMouseArea(SlipBox &box, QWidget *parent) : QWidget(parent), box_(box)
    {
        setObjectName(box.objectName() + QStringLiteral("_frame"));
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(box.viewport()->cursor());
        // The right button grabs the box: no menu, the box's nor the window's.
        setContextMenuPolicy(box.contextMenuPolicy());
        // The box's own text dragged within it comes here, as the mouse does.
        setAcceptDrops(true);
    }

protected:
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            pass(static_cast<QMouseEvent &>(*e));
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            passDrag(static_cast<QDragMoveEvent &>(*e));
            return true;
        case QEvent::DragLeave:
            leaveDrag();
            return true;
        case QEvent::Drop:
            drop(static_cast<QDropEvent &>(*e));
            return true;
        case QEvent::Wheel: {
            auto &we = static_cast<QWheelEvent &>(*e);
            QWheelEvent passed(onText(we.position()), we.globalPosition(), we.pixelDelta(), we.angleDelta(),
                               we.buttons(), we.modifiers(), we.phase(), we.inverted(), we.source(),
                               we.pointingDevice());
            QCoreApplication::sendEvent(box_.viewport(), &passed);
            e->setAccepted(passed.isAccepted());
            return true;
        }
        default:
            return QWidget::event(e);
        }
    }

private:
    QPointF onText(const QPointF &p) const
    {
        return box_.viewport()->mapFrom(&box_, box_.mapFromParent(mapToParent(p)));
    }

    void pass(QMouseEvent &e)
    {
        QWidget *text = box_.viewport();
        if (e.type() == QEvent::MouseMove && e.buttons() == Qt::NoButton && !text->hasMouseTracking()) {
            e.ignore(); // the surface under it follows the pointer instead
            return;
        }
        // The press gives the box the focus, as a press on the text itself does.
        if (e.type() == QEvent::MouseButtonPress && box_.isEnabled() &&
            (box_.focusPolicy() & Qt::ClickFocus) && !box_.hasFocus())
            box_.setFocus(Qt::MouseFocusReason);
        QMouseEvent passed(e.type(), onText(e.position()), e.scenePosition(), e.globalPosition(), e.button(),
                           e.buttons(), e.modifiers(), e.pointingDevice());
        passed.setTimestamp(e.timestamp());
        QCoreApplication::sendEvent(text, &passed);
        e.accept(); // the text's own event went up to the surface as it would have
    }

    // Only the box's own text, dragged out of its selection, may be dropped into it;
    // the text shows where it would go as the pointer moves.
    bool ownDrag(const QDropEvent &e) const
    {
        return box_.isEnabled() && !box_.isReadOnly() && box_.draggedFromHere(e.mimeData());
    }

    void passDrag(QDragMoveEvent &e)
    {
        if (!ownDrag(e)) {
            e.ignore();
            return;
        }
        const QPoint at = onText(e.position()).toPoint();
        QDragEnterEvent entered(at, e.possibleActions(), e.mimeData(), e.buttons(), e.modifiers());
        QDragMoveEvent moved(at, e.possibleActions(), e.mimeData(), e.buttons(), e.modifiers());
        QDragMoveEvent &passed = e.type() == QEvent::DragEnter ? entered : moved;
        passed.setDropAction(e.dropAction());
        box_.dragOverText(passed);
        passing_ = true;
        e.setDropAction(passed.dropAction());
        e.setAccepted(passed.isAccepted());
    }

    void leaveDrag()
    {
        if (!passing_)
            return;
        passing_ = false;
        box_.dragLeavesText();
    }

    void drop(QDropEvent &e)
    {
        if (!ownDrag(e)) {
            e.ignore();
            return;
        }
        leaveDrag(); // the text stops showing where it would go
        box_.moveDraggedText(onText(e.position()).toPoint());
        // The text has moved already: the drag leaves nothing behind to take away.
        e.setDropAction(Qt::CopyAction);
        e.accept();
    }

    SlipBox &box_;
    bool passing_ = false; // a drag of the box's text is over its frame
};

} // namespace

SlipBox::SlipBox(int index, QWidget *parent)
    : platform::RichTextBox(parent), SlipPlaced(static_cast<QWidget &>(*this)), index_(index)
{
    setObjectName(QStringLiteral("RichTextBox2_%1").arg(index));
    // The old control set its text almost against its frame; the slip's tight boxes
    // were laid out for that. The page sets its text up the same way.
    setUpSlipText(*document());
    // The editor lays its document out with a wrap of its own: the set-up's.
    setWordWrapMode(document()->defaultTextOption().wrapMode());
    // The lines are the frame's, whatever room the widget takes to show them.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(slipWrapWidth(geometryCm()));
    viewport()->setAutoFillBackground(false);
    setBorderStyle(BorderStyle());
    // The mouse meets the frame, never what the text draws past it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        mouseArea_ = new BoxMouseArea(*this, parent);
        mouseArea_->stackUnder(this);
        stackUnder(mouseArea_);
    }
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { place(); });
    // Every new layout of a paragraph puts its lines where the editor would: they go
    // where the page has them again.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] { place(); });
    connect(this, &platform::RichTextBox::ContentChange, this, [this] {
        if (caja_ && !mostrando_)
            caja_->TextRTF = TextRTF();
    });
}

void SlipBox::place()
{
    // Laying the text out again at a new width reports a new size from inside this.
    if (placing_)
        return;
    placing_ = true;
    const QRect frame = screenRect(geometryCm());
    const int wrap = slipWrapWidth(geometryCm());
    if (lineWrapColumnOrWidth() != wrap)
        setLineWrapColumnOrWidth(wrap);
    alignAsPrinted();
    const QSizeF text = document()->size();
    double right = std::max(text.width(), document()->idealWidth()) + textShift_;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (const QTextLayout *tl = b.layout())
            for (int i = 0; i < tl->lineCount(); ++i)
                right = std::max(right, tl->position().x() + tl->lineAt(i).naturalTextRect().right());
    const int w = std::max(frame.width() + textShift_, int(std::ceil(right)));
    const int h = std::max(frame.height(), int(std::ceil(text.height())));
    setGeometry(QRect(frame.topLeft() - QPoint(textShift_, 0), QSize(w, h)));
    placing_ = false;
    followFrame();
}

SlipBox::~SlipBox()
{
    delete mouseArea_;
}

void SlipBox::followFrame()
{
    if (mouseArea_)
        mouseArea_->setGeometry(frameOnSurface());
    clipToDrawingArea();
}

void SlipBox::setDrawingArea(const QRect &onParent)
{
    drawingArea_ = onParent;
    clipToDrawingArea();
}

void SlipBox::clipToDrawingArea()
{
    // The frame always shows; what runs past it, only inside the drawing area.
    if (drawingArea_.isNull() || drawingArea_.contains(geometry())) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    const QRegion shown =
        QRegion(frameOnWidget()) | QRegion(drawingArea_.translated(-pos()).intersected(rect()));
    if (shown != mask())
        setMask(shown);
}

QMimeData *SlipBox::createMimeDataFromSelection() const
{
    QMimeData *data = platform::RichTextBox::createMimeDataFromSelection();
    dragged_ = data;
    return data;
}

bool SlipBox::draggedFromHere(const QMimeData *data) const
{
    return data && data == dragged_.data();
}

void SlipBox::dragOverText(QDragMoveEvent &e)
{
    // Straight to the text's handlers: the application would hand a drag event sent
    // to the text back to the frame area, which took the drag.
    if (e.type() == QEvent::DragEnter)
        dragEnterEvent(static_cast<QDragEnterEvent *>(&e));
    else
        dragMoveEvent(&e);
}

void SlipBox::dragLeavesText()
{
    QDragLeaveEvent left;
    dragLeaveEvent(&left);
}

void SlipBox::moveDraggedText(const QPoint &onText)
{
    QTextCursor dragged = textCursor();
    QTextCursor target = cursorForPosition(onText);
    // Dropped back on itself the text stays where it was; only the selection goes.
    if (!dragged.hasSelection() ||
        (target.position() >= dragged.selectionStart() && target.position() <= dragged.selectionEnd())) {
        setTextCursor(target);
        return;
    }
    // One edit, so one undo puts the text back.
    const QTextDocumentFragment text = dragged.selection();
    target.beginEditBlock();
    dragged.removeSelectedText();
    target.insertFragment(text);
    target.endEditBlock();
    setTextCursor(target);
}

QRect SlipBox::frameOnWidget() const
{
    return QRect(QPoint(textShift_, 0), screenRect(geometryCm()).size());
}

namespace {

// The width of the blanks a line ends in, which its natural width leaves out and the
// page counts.
double trailingBlanks(const QTextBlock &block, const QTextLine &line)
{
    const QString text = block.text();
    double width = 0;
    for (int p = line.textStart() + line.textLength() - 1; p >= line.textStart() && p < int(text.size());
         --p) {
        if (!text[p].isSpace() || text[p] == QChar::LineSeparator)
            break;
        QTextCursor c(block);
        c.setPosition(block.position() + p + 1);
        width += QFontMetricsF(c.charFormat().font()).horizontalAdvance(text[p]);
    }
    return width;
}

} // namespace

void SlipBox::alignAsPrinted()
{
    // The page offsets a centred or right-aligned line from the frame's left edge by
    // what the frame leaves of it (halved when centred), its trailing blanks counted,
    // and a line wider than the frame starts left of it; the editor would start such a
    // line at the frame's edge and centre the others without their blanks.
    const double frameWidth = slipWrapWidth(geometryCm());
    struct Line {
        QTextLine line;
        double left; // from the frame's left edge
    };
    std::vector<Line> lines;
    double leftmost = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout *tl = b.layout();
        if (!tl)
            continue;
        const SlipAlignment align = slipAlignmentOf(b.blockFormat().alignment());
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine l = tl->lineAt(i);
            double left = 0;
            if (align != SlipAlignment::Left)
                left = slipLineOffset(align, frameWidth, l.naturalTextWidth() + trailingBlanks(b, l));
            leftmost = std::min(leftmost, left);
            lines.push_back({l, left});
        }
    }
    textShift_ = int(std::ceil(-leftmost));
    for (Line &l : lines) {
        const double move = l.left + textShift_ - l.line.cursorToX(l.line.textStart());
        if (std::abs(move) > 1e-3)
            l.line.setPosition(QPointF(l.line.x() + move, l.line.y()));
    }
}

void SlipBox::enlaza(CajaPapeleta &caja)
{
    SlipPlaced::enlaza(caja.marco);
    caja.TextRTF = TextRTF();
    caja.Visible = !isHidden();
    caja.ToolTipText = toolTip();
    caja_ = &caja;
}

void SlipBox::muestra()
{
    if (!caja_)
        return;
    setToolTip(caja_->ToolTipText);
    setVisible(caja_->Visible);
    mostrando_ = true;
    setTextRTF(caja_->TextRTF); // an unchanged text is not set again
    mostrando_ = false;
}

void SlipBox::setVisible(bool visible)
{
    platform::RichTextBox::setVisible(visible);
    if (mouseArea_)
        mouseArea_->setVisible(visible);
    if (caja_)
        caja_->Visible = !isHidden();
}

bool SlipBox::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ToolTipChange:
        if (caja_)
            caja_->ToolTipText = toolTip();
        // The tip shows where the mouse meets the box.
        if (mouseArea_)
            mouseArea_->setToolTip(toolTip());
        break;
    case QEvent::EnabledChange:
        if (mouseArea_)
            mouseArea_->setEnabled(isEnabled());
        break;
    case QEvent::ZOrderChange:
        // Brought to the front (a grab) or sent back: its frame for the mouse goes along,
        // just above it.
        if (mouseArea_ && !stacking_) {
            stacking_ = true;
            mouseArea_->stackUnder(this);
            stackUnder(mouseArea_);
            stacking_ = false;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        followFrame();
        break;
    default:
        break;
    }
    return platform::RichTextBox::event(e);
}

void SlipBox::setBorderStyle(int style)
{
    platform::RichTextBox::setBorderStyle(style);
    // The text keeps the whole box: a frame of the control would shrink its page.
    setFrameStyle(QFrame::NoFrame);
    viewport()->update();
}

QRegion SlipBox::linesOver(const QRect &onSurface) const
{
    // Only what the text has laid out already: asking for a layout here would move the
    // box while another one paints.
    const QPoint origin = viewport()->mapTo(parentWidget(), QPoint(0, 0)) -
                          QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect within = onSurface.translated(-origin); // in the document's pixels
    QRegion lines;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *tl = b.layout();
        if (!b.isVisible() || !tl)
            continue;
        // The paragraphs follow each other down the box.
        if (tl->position().y() > within.bottom())
            break;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine l = tl->lineAt(i);
            if (l.textLength() == 0)
                continue;
            // A slanted or overhanging glyph inks a little past the line's advance.
            const double overhang = l.height() / 4;
            const QRect r = l.naturalTextRect()
                                .adjusted(-overhang, 0, overhang, 0)
                                .translated(tl->position())
                                .toAlignedRect();
            if (r.intersects(within))
                lines += r;
        }
    }
    lines.translate(origin);
    // The caret of the box being edited shows too, on an empty line as well.
    if (hasFocus()) {
        const QRect caret = cursorRect().translated(viewport()->mapTo(parentWidget(), QPoint(0, 0)));
        if (caret.intersects(onSurface))
            lines += caret.adjusted(-1, 0, 1, 0);
    }
    if (lines.isEmpty())
        return lines;
    // What the box shows of them: its mask keeps it on the drawing area.
    const QRegion shown = mask().isEmpty() ? QRegion(rect()) : mask();
    return lines & shown.translated(pos());
}

void SlipBox::paintGround()
{
    // The paper prints every box's lines over whatever lies under them, and the screen
    // does the same whichever box was brought to the front last. A box's ground gives
    // way to the lines the boxes behind it lay out over its frame; their own widgets
    // draw them there, on a ground of the front box's colour. The lines of a box in
    // front are drawn over this one's ground anyway.
    QPainter p(viewport());
    QRegion ground(frameOnWidget());
    if (QWidget *surface = parentWidget()) {
        const QPoint here = viewport()->mapTo(surface, QPoint(0, 0));
        const QRect frame = frameOnWidget().translated(here);
        // The surface's children run from the back to the front.
        bool inFront = false; // of this box
        for (const QObject *child : surface->children()) {
            if (child == this) {
                inFront = true;
                continue;
            }
            const auto *other = qobject_cast<const SlipBox *>(child);
            if (!other || other->isHidden())
                continue;
            if (!inFront) {
                if (other->geometry().intersects(frame))
                    ground -= other->linesOver(frame).translated(-here);
                continue;
            }
            const QRect theirs = other->frameOnSurface();
            if (!theirs.intersects(geometry()))
                continue;
            // Only inside their frame: past it, where a line runs out from under the box
            // in front, nothing of that box lies to give its colour.
            const QRegion under = (linesOver(theirs) & theirs).translated(-here);
            if (under.isEmpty())
                continue;
            p.setClipRegion(under);
            p.fillRect(under.boundingRect(), other->palette().color(QPalette::Base));
        }
    }
    p.setClipRegion(ground);
    p.fillRect(frameOnWidget(), palette().color(QPalette::Base));
}

void SlipBox::paintEvent(QPaintEvent *e)
{
    paintGround();
    platform::RichTextBox::paintEvent(e);
    if (BorderStyle() != 1)
        return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frameOnWidget().adjusted(0, 0, -1, -1));
}

ImageBox::ImageBox(QString name, QWidget *parent)
    : QWidget(parent), SlipPlaced(static_cast<QWidget &>(*this)), name_(std::move(name))
{
    setObjectName(name_);
}

void ImageBox::enlaza(ImagenPapeleta &imagen)
{
    SlipPlaced::enlaza(imagen.marco);
    imagen.ToolTipText = toolTip();
    imagen_ = &imagen;
}

void ImageBox::muestra()
{
    if (imagen_)
        setToolTip(imagen_->ToolTipText);
}

bool ImageBox::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTipChange && imagen_)
        imagen_->ToolTipText = toolTip();
    return QWidget::event(e);
}

void ImageBox::setPicture(const platform::Picture &picture)
{
    picture_ = picture;
    update();
}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void ImageBox::setBorderStyle(int style)
{
    borderStyle_ = style == 1 ? 1 : 0;
    update();
}

void ImageBox::drawPicture(QPainter &painter, const QRectF &target, double devicePerTwip) const
{
    if (picture_.isNull())
        return;
    if (stretch_) {
        picture_.draw(painter, target);
        return;
    }
    const QSizeF natural = picture_.naturalSizeTwips() * devicePerTwip;
    painter.save();
    painter.setClipRect(target);
    picture_.draw(painter, QRectF(target.topLeft(), natural));
    painter.restore();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawPicture(p, QRectF(rect()), 1.0 / platform::units::TwipsPerPixel);
    if (borderStyle_ == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QWidget::mouseDoubleClickEvent(e);
    emit DblClick();
}

namespace {

Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

QPen borderPen(const QColor &color, int widthPixels, int style, double devicePerTwip)
{
    QPen pen(color);
    pen.setStyle(penStyle(style));
    pen.setWidthF(widthPixels * platform::units::TwipsPerPixel * devicePerTwip);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

void drawShape(QPainter &painter, const ShapeObject &shape, double devicePerTwip)
{
    if (!shape.Visible)
        return;
    const QRectF r = deviceRect(shape.rect(), devicePerTwip);
    painter.save();
    if (shape.BackStyle == 1)
        painter.fillRect(r, shape.BackColor);
    static const Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                              Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                              Qt::CrossPattern, Qt::DiagCrossPattern};
    if (shape.FillStyle == 0)
        painter.fillRect(r, shape.FillColor);
    else if (shape.FillStyle > 1 && shape.FillStyle < 8)
        painter.fillRect(r, QBrush(shape.FillColor, patterns[shape.FillStyle]));
    if (shape.BorderStyle != 0) {
        QPen pen = borderPen(shape.BorderColor, shape.BorderWidth, shape.BorderStyle, devicePerTwip);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The border lies inside the shape's frame, as the old control drew it.
        const double half = pen.widthF() / 2;
        painter.drawRect(r.adjusted(half, half, -half, -half));
    }
    painter.restore();
}

void drawLine(QPainter &painter, const LineObject &line, double devicePerTwip)
{
    using platform::units::cmToTwips;
    if (!line.Visible || line.BorderStyle == 0)
        return;
    // A line collapsed to a point has no ink (its ends are flat), though the screen's
    // painter would still set the pixel under it.
    if (cmToTwips(line.X1) == cmToTwips(line.X2) && cmToTwips(line.Y1) == cmToTwips(line.Y2))
        return;
    painter.save();
    painter.setPen(borderPen(line.BorderColor, line.BorderWidth, line.BorderStyle, devicePerTwip));
    painter.drawLine(QPointF(cmToTwips(line.X1) * devicePerTwip, cmToTwips(line.Y1) * devicePerTwip),
                     QPointF(cmToTwips(line.X2) * devicePerTwip, cmToTwips(line.Y2) * devicePerTwip));
    painter.restore();
}

QByteArray designRtf(const QString &text, const QString &fontName, const char *family, double points,
                     bool bold, bool italic)
{
    QByteArray body;
    for (const QChar c : text) {
        const int b = platform::cp1252::fromUnicode(c);
        if (b < 0)
            body += '?';
        else if (b >= 0x80)
            body += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        else if (c == u'\\' || c == u'{' || c == u'}')
            body += '\\' + char(b);
        else
            body += char(b);
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\";
    rtf += family;
    rtf += ' ' + platform::cp1252::encode(fontName) + ";}}\r\n\\viewkind4\\uc1\\pard";
    if (bold)
        rtf += "\\b";
    if (italic)
        rtf += "\\i";
    rtf += "\\f0\\fs" + QByteArray::number(int(std::lround(points * 2))) + ' ' + body + "\r\n\\par }\r\n";
    return rtf;
}

ShapeObject shapeDeTwips(const char *name, double left, double top, double width, double height)
{
    ShapeObject s;
    s.Name = QString::fromLatin1(name);
    s.Left = cifraDeTwips(left);
    s.Top = cifraDeTwips(top);
    s.Width = cifraDeTwips(width);
    s.Height = cifraDeTwips(height);
    return s;
}

LineObject lineDeTwips(const char *name, double x1, double y1, double x2, double y2, QColor colour, int width)
{
    LineObject l;
    l.Name = QString::fromLatin1(name);
    l.X1 = cifraDeTwips(x1);
    l.Y1 = cifraDeTwips(y1);
    l.X2 = cifraDeTwips(x2);
    l.Y2 = cifraDeTwips(y2);
    l.BorderColor = colour;
    l.BorderWidth = width;
    return l;
}

} // namespace participation
