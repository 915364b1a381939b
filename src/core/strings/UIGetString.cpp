/*
 * Looks for the component to fill on the host object itself and takes the first kind it finds, so
 * an object with both a label and a text mesh has only its label set.
 */
#include "core/strings/UIGetString.h"

#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIGetString::OnStart() {
    const GameObject& object = Host();
    if (ID == kNotSet) {
        Log::Error("UI String ID None({0}, parent: {1})", object.name, object.Parent() ? object.Parent()->name : "");
    } else if (Label* label = object.Get<Label>()) {
        label->SetText(Tr(ID));
    } else if (TextMesh* mesh = object.Get<TextMesh>()) {
        mesh->text = Tr(ID);
    } else {
        Log::Error("UI TextComponent None({0})", object.name);
    }
}

void UIImageTranslation::OnTranslate() {
    // Without an English entry, or with an empty sprite in it, the picture already in place stays.
    const UIImageTranslate* english = FindBy(uiImageTranslates, &UIImageTranslate::language, ESystemLanguge::EN);
    if (!english || !english->sptImg) return;
    if (Image* image = Host().Get<Image>()) {
        image->SetSprite(english->sptImg);
    } else if (SpriteRenderer* renderer = Host().Get<SpriteRenderer>()) {
        renderer->sprite = english->sptImg;
    }
}
