/*
 * Shows the licence text in a read-only box and prints it as a picture. The constructor builds the
 * window and ends with Form_Load, which reads the file and then has pintaImagen draw the box's
 * document into an image. That image is kept for printing, so imprime works from what was drawn at
 * load time and never reads the file again. The printer and the dialogs are held by reference and
 * must outlive the window.
 */
#include "participation/window/Licencia.h"

#include "participation/window/error_trap.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/printer.h"
#include "platform/rich_text.h"
#include "platform/text_file.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <memory>

namespace participation {

Licencia::Licencia(QString programFolder, platform::Printer &printer, platform::Dialogs &dialogs,
                   QSize screen, QWidget *parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), printer_(printer), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Licencia de uso"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    twips::clientSize(this, 11910, 6195);
    // The default screen size is an empty QSize, whose sides are negative; the window system then
    // chooses the position.
    if (screen.width() > 0 && screen.height() > 0)
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    RichTextBox1 = new platform::RichTextBox(this);
    RichTextBox1->setReadOnly(true); // a licence to read, not to edit
    twips::place(RichTextBox1, 45, 60, 11820, 5580);

    const QFont body = twips::font(QStringLiteral("Arial"), 8.25);
    Command1[1] = new QPushButton(QStringLiteral("&Imprimir"), this);
    twips::place(Command1[1], 9045, 5760, 1290, 360);
    Command1[0] = new QPushButton(QStringLiteral("&Cerrar"), this);
    twips::place(Command1[0], 10530, 5760, 1290, 360);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setFont(body);
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    // Stays hidden: it holds a copy of the page picture, while printing uses picture_.
    Image1 = new QLabel(this);
    Image1->setVisible(false);

    // Must come last, since it fills RichTextBox1 and Image1.
    Form_Load();
}

QString Licencia::rutaLicencia() const
{
    return QDir(programFolder_).filePath(QStringLiteral("Licencia.rtf"));
}

void Licencia::Form_Load()
{
    // Any read failure gives the same "not found" message, whatever its cause. The picture is
    // painted in both cases, so after a failure it is a framed page without licence text.
    QByteArray rtf;
    bool leida = true;
    try {
        // Read as any outside file: a FIFO, a device or a folder in its place is no
        // licence, and is never waited on.
        rtf = platform::fileaccess::readRegularFile(rutaLicencia(), platform::MaxTextFileBytes,
                                                    platform::err::FileNotFound,
                                                    platform::err::InputPastEndOfFile);
    } catch (const platform::RuntimeError &) {
        leida = false;
    }
    if (leida) {
        RichTextBox1->setTextRTF(rtf);
        // Puts the cursor at the start so that the box opens at the top of the text.
        RichTextBox1->moveCursor(QTextCursor::Start);
    } else {
        // A missing licence leaves the viewer empty instead of ending the program.
        dialogs_.msgBox(QStringLiteral("No se encuentra el archivo de la licencia de uso."),
                        platform::vb::vbExclamation, QStringLiteral("Agente de errores"));
    }
    pintaImagen();
}

// The licence page as a sheet of A4 paper: the licence text laid out within its
// margins, in a picture of the window's own.
void Licencia::pintaImagen()
{
    // In the scaled units used below the page is 1134 / 1.5 = 756 wide, which at 96 dpi is 20 cm,
    // and about 1058.7 high. With 64 taken off each side the text gets 628 by about 930.7.
    const QSize size = tamanoImagen();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is turned into a picture and a pixmap.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Laid out at 96 dpi on a page 20 cm wide, drawn 1.5 times as large.
        const double scale = 1.5;
        p.scale(scale, scale);
        const QSizeF page(size.width() / scale, size.height() / scale);
        const double margin = 64; // about 1.7 cm
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(QRectF(margin / 2, margin / 2, page.width() - margin, page.height() - margin));

        // Margin and width are changed on a copy, so the text on screen keeps its own layout. The
        // clone has no parent, so the unique_ptr has to delete it.
        std::unique_ptr<QTextDocument> doc(RichTextBox1->document()->clone());
        doc->setDocumentMargin(0);
        doc->setTextWidth(page.width() - 2 * margin);
        p.translate(margin, margin);
        const QRectF clip(0, 0, page.width() - 2 * margin, page.height() - 2 * margin);
        // Keeps the text within the margins; lines that run past the bottom margin are not drawn.
        p.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        // Text without a colour of its own takes the palette's, which under a dark theme could be
        // too light for white paper.
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&p, context);
    }
    picture_ = platform::Picture::fromImage(image);
    Image1->setPixmap(QPixmap::fromImage(image));
}

void Licencia::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        done(QDialog::Accepted);
        break;
    case 1:
        imprime();
        break;
    default:
        break;
    }
}

void Licencia::imprime()
{
    try {
        // The picture is stretched to the printed size: 11310.7 by 15996.1 twips, at 1440 to the
        // inch, is about 19.95 by 28.2 cm. Its height to width is 1.414 against 1.400 in pixels,
        // so it prints about 1% taller in proportion.
        printer_.print();
        printer_.paintPicture(picture_, 0, 0, anchoImpreso, altoImpreso);
        printer_.endDoc();
    } catch (const platform::RuntimeError &e) {
        // A printer that fails drops the document and says so; the window stays.
        try {
            // Dropping the document can fail too; that second error is swallowed so that the
            // message still tells the first one.
            printer_.killDoc();
        } catch (const platform::RuntimeError &) {
        }
        dialogs_.msgBox(QStringLiteral("Atención: no se ha podido imprimir la licencia de uso. Error: [") +
                            displayNumber(e.number()) + QStringLiteral("]") + e.description() +
                            QStringLiteral("\r\n..¿Cuando? Al imprimir la licencia de uso."),
                        platform::vb::vbExclamation, QStringLiteral("Agente de impresión"));
    }
}

} // namespace participation
