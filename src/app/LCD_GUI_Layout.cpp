// The window's controls: made, styled, then placed from one table of twips and fitted to
// their places.
#include "LCD_GUI.h"

#include "DesignFont.h"
#include "ImageConversion.h"
#include "PictureBox.h"
#include "Resources.h"
#include "SevenSegment.h"
#include "Twips.h"
#include "TwipsGeometry.h"
#include "WindowLayout.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QColor bgrColour(uint32_t bgr)
{
    return QColor::fromRgb(fromBgr(bgr));
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The face's buttons: a flat teal face with a raised edge that sinks while pressed.
QString graphicalButtonStyle(uint32_t bgr)
{
    const QColor face = bgrColour(bgr);
    return QStringLiteral("QPushButton { background-color: %1; color: black;"
                          " border: 2px outset %2; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(face.name(), face.lighter(150).name());
}

// A caption wider than its button goes on over a second line. QPushButton does not wrap its
// text, so the caption is a word-wrapping label on the button, fitted once the button is placed.
void addWrappingCaption(QPushButton *button, const char *caption)
{
    button->setAccessibleName(QString::fromLatin1(caption));
    auto *label = new QLabel(QString::fromLatin1(caption), button);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(button->font());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void fitWrappingCaption(QPushButton *button)
{
    if (auto *label = button->findChild<QLabel *>())
        label->setGeometry(button->rect().adjusted(2, 2, -2, -2));
}

} // namespace

void LCD_GUI::createSurface()
{
    setBackground(this, Qt::black);
    // Children are stacked in the order they are made, the last on top, so the surface is
    // built from the back to the front.
    if (!kDigitsInFront)
        createDigits();

    Picture5 = new QLabel(this);
    Picture5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(Picture5, Qt::black);

    Shape3 = new QFrame(Picture5);
    Shape3->setStyleSheet(
        QStringLiteral("QFrame { border: 3px solid white; background: transparent; }"));

    Picture7 = new QWidget(Picture5);
    setBackground(Picture7, Qt::black);

    const QColor teal = bgrColour(0x00808000);
    auto makeSoundLabel = [&](const char *caption) {
        auto *label = new QLabel(QString::fromLatin1(caption), Picture7);
        label->setFont(designFont("Courier New", 12, true));
        setTextColour(label, teal);
        label->hide();
        return label;
    };
    Label16 = makeSoundLabel("Bell Chimes");
    Label15 = makeSoundLabel("Vellmark Sounds On");
    Label17 = makeSoundLabel("Bell Tolls");

    Label20 = new QLabel(QStringLiteral("Superbus futurus Britannicus Britannicus"), Picture7);
    Label20->setFont(designFont("MS Sans Serif", 13.5, true));
    Label20->setWordWrap(true);
    Label20->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label20, teal);
}

void LCD_GUI::createFace()
{
    Picture2 = new PictureBox(this);
    Picture2->setFrameShape(QFrame::NoFrame);
    m_hourHand = toPixelBuffer(loadPicture("hourhand"));
    m_minuteHand = toPixelBuffer(loadPicture("minutehand"));

    Picture4 = new QLabel(Picture2);
    Picture4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture4->setPixmap(QPixmap::fromImage(loadPicture("startpanel")));
    setBackground(Picture4, Qt::black);
    Picture4->hide();

    Command1 = new QPushButton(Picture4);
    Command1->setFont(designFont("MS Sans Serif", 8, false));
    addWrappingCaption(Command1, "LCD SELECT TO OFF");
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (running())
            Command1_Click();
    });

    Label1 = new QLabel(Picture4);
    Label1->setFont(designFont("MS Sans Serif", 18, false));
    setTextColour(Label1, bgrColour(0x000000FF));
    setBackground(Label1, Qt::black);

    LCDContainer = new QFrame(this);
    setBackground(LCDContainer, Qt::black);

    LCD = new PictureBox(LCDContainer);
    LCD->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LCD->setLineWidth(1);
    connect(LCD, &PictureBox::doubleClicked, this, [this] {
        if (running())
            LCD_DblClick();
    });
    connect(LCD, &PictureBox::mouseMoved, this, [this] {
        if (running())
            LCD_MouseMove();
    });

    if (kDigitsInFront)
        createDigits();

    auto makeButton = [&](const char *caption, double points) {
        auto *button = new QPushButton(this);
        button->setFont(designFont("MS Sans Serif", points, true));
        addWrappingCaption(button, caption);
        button->setStyleSheet(graphicalButtonStyle(0x00808000));
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    Command2 = makeButton("Exit", 13.5);
    SoundsOff = makeButton("Vellmark Sounds Off", 8.25);
    SoundsOn = makeButton("Vellmark Sounds On", 8.25);
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (running())
            Command2_Click();
    });
    connect(SoundsOff, &QPushButton::clicked, this, [this] {
        if (running())
            SoundsOff_Click();
    });
    connect(SoundsOn, &QPushButton::clicked, this, [this] {
        if (running())
            SoundsOn_Click();
    });
}

void LCD_GUI::createDigits()
{
    for (SevenSegment *&display : SevenSegments) {
        display = new SevenSegment(this);
        display->setBackcolor(Qt::black);
        display->setSegmentoncolor(bgrColour(128));
        display->setSegmentoffcolor(Qt::black);
        display->setSegmentwidth(16);
        display->setBorderwidth(220);
        display->setSegmentseparation(215);
    }
    auto makeDot = [&] {
        auto *dot = new QFrame(this);
        dot->setStyleSheet(
            QStringLiteral("QFrame { background-color: %1; border: 1px solid %2; }")
                .arg(bgrColour(0x00000080).name(), palette().color(QPalette::WindowText).name()));
        return dot;
    };
    Shape1 = makeDot();
    Shape2 = makeDot();
}

void LCD_GUI::layOutControls()
{
    // Left, top, width and height in twips, each within the control's parent.
    placeAllTwips({
        { Picture5, 0, 0, 16095, 12975 },
        { Shape3, 4230, 0, 7850, 2160 },
        { Picture7, 4280, 20, 7760, 2130 },
        { Label16, 190, 0, 1695, 375 },
        { Label15, 2520, 0, 3135, 245 },
        { Label17, 6000, 0, 1575, 375 },
        { Label20, 1800, 1680, 4215, 375 },
        { Picture2, 4200, 4200, 7935, 7755 },
        { Picture4, 2040, 2880, 3435, 1695 },
        { Command1, 2040, 840, 1335, 555 },
        { Label1, 2880, 240, 495, 615 },
        { LCDContainer, 6000, 280, 4545, 1475 },
        { LCD, 120, 240, 4290, 1095 },
        { SevenSegments[0], 480, 8520, 1485, 2280 },
        { SevenSegments[1], 2160, 8520, 1485, 2280 },
        { Shape1, 3840, 9280, 135, 135 },
        { Shape2, 3840, 10080, 135, 135 },
        { SevenSegments[2], 4320, 8520, 1485, 2280 },
        { SevenSegments[3], 6000, 8520, 1485, 2280 },
        { Command2, 4560, 960, 1215, 495 },
        { SoundsOff, 10680, 1320, 1215, 495 },
        { SoundsOn, 10680, 600, 1215, 495 },
    });
}

void LCD_GUI::fitToLayout()
{
    for (QPushButton *button : { Command1, Command2, SoundsOff, SoundsOn })
        fitWrappingCaption(button);

    // The motto is wider than its label and wraps; the label shows its first line whole and
    // none of the second.
    Label20->resize(
        Label20->width(), std::min(Label20->height(), QFontMetrics(Label20->font()).lineSpacing()));

    // The face's persistent image is the box's own size; the dial is drawn from its top-left
    // corner, so the dial's two rightmost columns and four bottom rows fall outside.
    PixelBuffer &face = Picture2->image();
    face = PixelBuffer(Picture2->width(), Picture2->height(), 0xFF000000u);
    const PixelBuffer dial = toPixelBuffer(loadPicture("dial"));
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x)
            if (dial.contains(x, y))
                face.set(x, y, static_cast<uint32_t>(dial.get(x, y)));

    // The panel's persistent image is its inner area; the first drawing sizes both anew.
    LCD->image() = PixelBuffer(
        LCD->contentsRect().width(), LCD->contentsRect().height(), fromBgr(kLCDBackColour));
}
