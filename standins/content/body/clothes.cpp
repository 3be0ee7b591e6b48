#include "kit/bundle.h"
#include "kit/shapes.h"
#include "kit/workshop.h"

namespace Content {

void plan_clothes(Workshop& workshop) {
  workshop.add_item({.name = "tops_none", .feature = Feature::top}, [](const Path& file) {
    Bundle bundle;
    bundle.add_worn("tops_none", nothing());
    bundle.write(file);
  });
}

}  // namespace Content
