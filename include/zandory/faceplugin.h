/* The face tracker plug-in, "libfaceplugin.so", as the engine calls it. */
#ifndef ZANDORY_FACEPLUGIN_H
#define ZANDORY_FACEPLUGIN_H

/* The 56 expression coefficients, in the order of the "expression_with_tongue" result; "expression" holds the first
 * 46. Each runs from 0 to 1. Left and right are the face's own. A blend shape that shows a coefficient bears its name.
 * The eight `look` entries are the engine's: it fills them from "pupil_pos". */
/* clang-format off */
#define TRK_EXPRESSIONS(X)                                                        \
  /*  0 */ X(blink_l)         X(blink_r)        X(squint_l)       X(squint_r)       \
  /*  4 */ X(look_down_l)     X(look_down_r)    X(look_left_l)    X(look_left_r)    \
  /*  8 */ X(wide_l)          X(wide_r)         X(look_right_l)   X(look_right_r)   \
  /* 12 */ X(look_up_l)       X(look_up_r)      X(brow_down_l)    X(brow_down_r)    \
  /* 16 */ X(brow_inner_up)   X(brow_up_l)      X(brow_up_r)      X(jaw_forward)    \
  /* 20 */ X(jaw_left)        X(jaw_open)       X(jaw_right)      X(mouth_left)     \
  /* 24 */ X(mouth_right)     X(frown_l)        X(frown_r)        X(smile_l)        \
  /* 28 */ X(smile_r)         X(dimple_l)       X(dimple_r)       X(stretch_l)      \
  /* 32 */ X(stretch_r)       X(upper_lip_in)   X(lower_lip_in)   X(upper_lip_up)   \
  /* 36 */ X(lower_lip_down)  X(upper_lip_out)  X(lower_lip_out)  X(funnel)         \
  /* 40 */ X(pucker)          X(chin_up)        X(sneer)          X(puff)           \
  /* 44 */ X(cheek_up_l)      X(cheek_up_r)     X(tongue_out)     X(tongue_left)    \
  /* 48 */ X(tongue_curl)     X(tongue_right)   X(tongue_up_left) X(tongue_up)      \
  /* 52 */ X(tongue_up_right) X(tongue_down_left) X(tongue_down)  X(tongue_down_right)

#define TRK_EXPRESSION_ENTRY(name) TRK_##name,
enum TrkExpression { TRK_EXPRESSIONS(TRK_EXPRESSION_ENTRY) TRK_EXPRESSION_COUNT };
#undef TRK_EXPRESSION_ENTRY
/* clang-format on */

#endif
