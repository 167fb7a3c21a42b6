#include "media/MediaPanel.h"

#include "media/MediaTexts.h"

namespace media {

bool MediaPanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  templateLabel_.Create({p, {8, 8, 400, 26}, kNowPlayingTemplateText});
  NowPlayingTemplate.Create({p, {8, 40, 600, 70}, true, false, true, true});
  xpButton17.Create({p, {8, 124, 200, 30}, kConverterButtonCaption});
  return true;
}

}  // namespace media
