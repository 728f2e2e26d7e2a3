#pragma once

#include "engine/scene/single_instance.h"
#include "engine/ui/picture.h"

/// Brings in every picture that the app does not carry: downloads, and picks from the gallery.
class ImageUtil : public Component, public SingleInstance<ImageUtil> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The welcome banner has been shown in this run.
    bool bannerloaded = false;
    bool isGuest = false;

    /// Fetches anew each time, and fails when the download does. The bare profile folder yields no picture.
    Async<Sprite> GetSpriteFromURLAsync(QString url);

    /// Lets the player pick a picture for `target`, shows it in `img`, hides the hint `logo_img` and keeps
    /// the file's Base64 text in the picture store. Either object may be absent.
    void OpenGallery(const QString& target, Picture* img, Node* logo_img);

    /// For browser builds, whose page hands over the pick as target, "|", Base64 text.
    void OnImageSelected(const QString& data);

private:
    struct Destination {
        Ref<Picture> img;
        Ref<Node> logo_img;
    };

    void onCreate() override { claimInstance(); }

    static void readPickedFile(const QString& path, const QString& target, const Destination& destination);
    static void usePick(const QString& target, const QByteArray& bytes, const Destination& destination);

    Destination lastDestination_;
};
