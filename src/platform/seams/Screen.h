#pragma once

// The size of the screen in twips and the twips per pixel, as the window placement needs them.
class Screen
{
public:
    virtual ~Screen() = default;
    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual int twipsPerPixelX() const = 0;
    virtual int twipsPerPixelY() const = 0;
};

// The primary screen of the running desktop.
class QtScreen : public Screen
{
public:
    int widthTwips() const override;
    int heightTwips() const override;
    int twipsPerPixelX() const override;
    int twipsPerPixelY() const override;
};
