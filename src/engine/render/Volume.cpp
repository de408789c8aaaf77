/*
 * Sums what running volumes do to the picture: Show adds the profile's values, if there is a
 * profile, and then the volume's own to the adjustments that the draw list holds.
 */
#include "engine/render/Volume.h"

#include "engine/render/DrawList.h"

namespace engine {

void ColorAdjustments::Describe(Schema<ColorAdjustments>& schema) {
  FIELDS(schema, postExposure, saturation, vignette, colorFilter);
}

// Light and vignette add up, while saturation and filter multiply: two saturations of 50 give 150
// * 150 / 100 - 100 = 125.
void ColorAdjustments::Add(const ColorAdjustments& other) {
  postExposure += other.postExposure;
  // As factors, so that one volume's -100 is grey whatever the others say.
  saturation = (100 + saturation) * (100 + other.saturation) / 100 - 100;
  vignette += other.vignette;
  colorFilter *= other.colorFilter;
}

void Volume::Describe(Schema<Volume>& schema) {
  FIELDS(schema, profile, postExposure, saturation, vignette, colorFilter);
  schema.Shorthand("profile");
}

void Volume::Show(DrawList& list) const {
  if (profile) list.adjustments.Add(*profile);
  list.adjustments.Add(*this);
}

}  // namespace engine
