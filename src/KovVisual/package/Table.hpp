/*
 * Describes the package as one constant array, which the compile-time queries search by name and
 * the package singleton walks to create its meta objects. Ownership is by position: a property or
 * literal belongs to the type row above it, so members must follow their type without a gap. The
 * root and the package must stay in rows 0 and 1, where rootSlot and packageSlot expect them.
 * Literals are looked up within their own enumeration, so HIDE can be 3 in TickPosition and 0 in
 * Visibility. Adding a property to Visualization would shift the indexes of its subclasses'
 * properties: normalize in TY would go from 2 to 3.
 */
#pragma once

#include "KovVisual/package/Row.hpp"

namespace KovVisual::metamodel {

// Just the host: uriOf puts the scheme in front and rootPath directly behind, so it must have
// neither a scheme nor a trailing slash. It is part of the URI of both the root and the KovVisual
// package, so a change here renames both.
inline constexpr std::string_view schemaHost = "schema.kalvorin.example";
// Must begin with a slash, since nothing is put between it and the host, and must not end with
// one: uriOf("") returns it as the end of the root's URI, and uriOf("KovVisual") adds
// "/KovVisual", so a trailing slash would be doubled there.
inline constexpr std::string_view rootPath = "/qz0/vop_preferences/Q9915k";

using namespace vocabulary;

/// The whole metamodel; a row's position is its slot in the package singleton. Stored models depend on
/// every name, identifier and value here, and on the order of a class's properties.
// clang-format off
inline constexpr Row rows[] = {
    rootPackage("dc35790e-8cc8-303b-858e-2e472d187bbf"),
    package("KovVisual"),

    datatype("AxisLimits", "731d286d-9fb9-3833-aa56-565a7f2f7093"),
        property("minimum", "Real", "2841332f-af0f-3a1b-aa6d-df46ce998cbd"),
        property("maximum", "Real", "5e3dfca1-081b-3379-8210-ecd0dba01e1c"),
        property("mode", "ScalingMode", "886a9db7-44f0-3a1f-a74d-f044c39f55d2", "MANUAL"),

    elementClass("GlobalMapSettings", "91d8e222-75e0-31de-84ce-97819720f3bf"),
        property("mapView", "MapLayer", "dbbd8169-1000-3048-8701-553025d65133", "STREET"),

    elementClass("GlobalTYSettings", "df2d80a4-49f4-3092-bc64-0f9b3a98fb25"),
        property("axisColor", "StdString", "0510c564-7e94-3729-8fa2-3283de84811b"),
        property("plotAreaColor", "StdString", "55487294-e2fa-3263-9f5c-3d9fc6857bc8"),
        property("gridColor", "StdString", "d95a4e61-d3b6-3206-bb63-f6244576b25d"),
        property("tickPos", "TickPosition", "46dde703-4933-3726-854c-e42982c919f4", "OUTSIDE"),
        property("legendPos", "LegendPosition", "4c6618c8-915c-3a3a-bf3e-c6d72b94e47b", "TOP"),
        property("markers", "Visibility", "64b36113-aeee-345a-9bb1-165ac1c20d44", "HIDE"),
        property("Ticklabels", "TickLabelsDisplay", "2fe244d3-83c6-37b4-8ffd-15c6ead16d22", "NONE"),
        property("gridDisplay", "GridDisplay", "45ed7bfb-d542-332d-ab89-81fce163c00c", "GRID_HIDE"),
        property("axisBorder", "Visibility", "ebced783-cc64-3309-8364-2753b5ccf7b3", "HIDE"),
        property("updateMode", "UpdateMode", "16cf59ae-f7cb-3a2e-a063-3550067f0a49", "WRAP"),
        property("xAxisLimits", "AxisLimits", "5e4d41ba-b0db-3a05-8295-d49550ff45ce"),
        property("yAxisLimits", "AxisLimits", "e54d99b8-5588-3440-b55c-db8a50c7315f"),
        property("scaleAtStop", "Boolean", "5ae2b425-93bc-31b8-a486-9f3c490f6754"),

    elementClass("GlobalXYSettings", "1e15cf84-95c0-39b8-8590-2219b2509169"),
        property("axisColor", "StdString", "a4625e93-b318-3d8a-9a8c-1cbf5e7963ab"),
        property("plotAreaColor", "StdString", "35f26943-860c-3e01-821a-388304b27e75"),
        property("gridColor", "StdString", "08d9287c-b5ff-330b-beee-4f4cec614d28"),
        property("gridDisplay", "GridDisplay", "1c3e4fdc-13ad-3200-836a-8e70c6c651b3", "GRID_HIDE"),
        property("line", "XYLine", "8fd8ba24-f1d6-3eb9-aaeb-552ab14c8d4c"),
        property("markers", "XYMarkers", "ac369d25-84cb-30aa-92db-0ce841476c41"),
        property("trendLine", "XYTrendLine", "e4d760d5-9a08-3cdb-a96a-490fcd3b3063"),

    elementClass("LocalXYSettings", "a475cb8a-6859-3728-9a8e-92f6e03d1a40"),
        property("limits", "XYLimits", "6ccdee4e-c269-3e16-8e4b-fbf9a79e6a4c"),
        property("autoLimits", "Boolean", "bddbd94c-c3c5-3e77-b27a-e051628b0269"),

    elementClass("Map", "3baf692a-74a4-3e52-a219-d153e22aa2c9", "Visualization"),
        property("globalSettings", "GlobalMapSettings", "5eb37728-93f0-3195-b1de-4547750f9414"),

    elementClass("Sparkline", "c7c83f38-a355-3096-ad21-dd4afc234eb0", "Visualization"),
        containment("localSettings", "SparklineSettings", "d3b06cb6-2e03-3b99-877b-d3146ccb64f1"),

    elementClass("SparklineSettings", "b1df5222-0f52-39c5-8057-5c6879ff26db"),
        property("axisColor", "StdString", "43997e81-c7fc-39e8-ad50-4d9c0ecdd3df"),
        property("plotAreaColor", "StdString", "66cc8aeb-aa51-3d53-b530-093d606b6953"),
        property("gridColor", "StdString", "c083abde-8af4-3798-b253-1da70141afe0"),
        property("tickPos", "TickPosition", "512ccc1d-e7e8-39b8-8a27-c9dd11447524", "OUTSIDE"),
        property("legendPos", "LegendPosition", "f15e69c3-ec7e-3abb-bbcf-711302407dbc", "TOP"),
        property("markers", "Visibility", "6c42738c-260e-36db-8156-e5463503d066", "HIDE"),
        property("Ticklabels", "TickLabelsDisplay", "e15ad3a1-0488-3516-8ea1-9831dda8b6fc", "NONE"),
        property("gridDisplay", "GridDisplay", "50234016-f4f0-3381-9e5e-98b7439e4d1f", "GRID_HIDE"),
        property("axisBorder", "Visibility", "f92a34bc-b07c-32af-b923-76152ae1360f", "HIDE"),
        property("updateMode", "UpdateMode", "a419d065-0689-31af-84ca-cd4d5023d469", "WRAP"),
        property("minHeight", "Integer", "54d3576b-858a-3c72-8966-760b9186b1af"),
        property("xAxisLimits", "AxisLimits", "cabea18c-0bf0-3b47-b1cc-5a485437ba31"),

    elementClass("SubPlot", "90390715-1a9d-3fd6-8621-8381bf5cc8fb"),
        property("plotID", "Integer", "9fff0750-39ab-3829-8de3-202f5297460f"),
        containment("visual", "Visualization", "eed428ce-0e01-3505-ab44-d70349450f06"),
        property("visible", "Boolean", "db045920-e540-3954-a4e8-535ce529981b"),
        property("checkUncheckCounter", "Integer", "371a31f3-a072-32ed-89bf-5b1f51265371"),
        property("axesLimitsChanged", "Integer", "cf104ded-6b38-3bef-8937-bcec564fbb06"),

    elementClass("TEditor", "c4a17d02-8940-3e11-a8b5-43a77ebf7962", "Visualization"),

    elementClass("TY", "9961d421-7b98-348e-953e-e20b9a141de3", "Visualization"),
        property("normalize", "Boolean", "b2f564a6-a3d7-3240-875b-660f29362764"),
        property("globalSettings", "GlobalTYSettings", "e91bcdf2-b3af-3184-a19d-e88e52a6b754"),
        property("yAxisLimits", "AxisLimits", "032bf5d7-7568-32fb-b6b8-a40bbf1f7f66"),

    elementClass("Video", "6c88c934-2933-3be1-b90a-9ecd6cbe4c9e", "Visualization"),

    elementClass("Visualization", "4101e84f-b1ef-30f6-a3a1-e77f872ac20c"),
        property("visualName", "String", "f7325001-7ded-36f5-8eeb-2c3b36851023"),

    elementClass("XY", "03786078-84ab-391a-bad2-3f8ce0ada4c7", "Visualization"),
        property("globalSettings", "GlobalXYSettings", "bd386eaf-f2c6-343d-a085-e19111f37d8a"),
        containment("localSettings", "LocalXYSettings", "6beceb8b-e161-3740-872c-43741f9e7218"),

    datatype("XYLimits", "7ce2cb2e-1b60-3024-ae73-22a2d8faff08"),
        property("xMin", "Real", "2cedd969-cff4-3696-b0e4-663ef94a57b3"),
        property("xMax", "Real", "e9684556-9924-35a2-b274-a2bc509873e0"),
        property("yMin", "Real", "ab3914ef-b31e-3b38-a89e-8b94826abc7a"),
        property("yMax", "Real", "754aa535-ea58-3b8e-b842-b4954dc35542"),

    datatype("XYLine", "7858a904-cf6c-3fd3-8307-c568a56c3b12"),
        property("lineColor", "StdString", "b9f4b6bd-e5ea-3695-9fcf-028463630dc7"),
        property("axisColorOrigin", "AxisColor", "e2fd02b7-3d83-3c5b-8aad-003ad6a8c892", "X_AXIS_COLOR"),
        property("lineVisibility", "Visibility", "80cfb67f-8e57-37db-be13-a036f8253f91", "HIDE"),

    datatype("XYMarkers", "0d8f1c28-b3d8-3001-9fce-d3a913a1965f"),
        property("borderColor", "StdString", "af51b967-f1fb-350c-98a9-fabb42a9297a"),
        property("borderColorOrigin", "AxisColor", "125d39d3-28ba-3653-95c9-fd9538de0a8f", "X_AXIS_COLOR"),
        property("fillColor", "StdString", "8785a6e3-5798-3581-bcec-3594494c70fd"),
        property("fillColorOrigin", "AxisColor", "6a15e67d-8498-3afd-a2f4-999fac4a9709", "X_AXIS_COLOR"),
        property("markerSizeInPixels", "Real", "f692ea61-e168-3c54-8ba1-4f18874c8177"),
        property("markerVisibility", "Visibility", "2d0dc080-b307-3939-aa6e-eb8d2607b8c5", "HIDE"),

    datatype("XYTrendLine", "9c63ecf2-42f5-3db8-96a5-505040bfba2b"),
        property("lineColor", "StdString", "01797bed-2b9d-3b59-859c-6e29ce7d711f"),
        property("polynomialOrder", "Integer", "66e0993a-00b7-34be-afa1-967fb9d73214"),
        property("thicknessInPixels", "Real", "f5506e92-c890-3b4d-bc6d-31e75ba24bf0"),
        property("trendType", "TrendType", "8184603d-1223-399d-a4a1-386b6828b3f0", "LINEAR"),
        property("trendLineVisibility", "Visibility", "b6354bb4-56c2-3732-a4ef-30f59b9a1766", "HIDE"),

    primitive("StdString"),

    enumeration("AxisColor", "9909c0cc-ace7-3e3f-8708-b9600490daca"),
        literal("X_AXIS_COLOR", 0, "8d1c0c59-cffb-3723-9a56-fbd9c9477f82"),
        literal("Y_AXIS_COLOR", 1, "b5ac14ee-78cf-3fc4-abbc-2c5dca9cbaf9"),
        literal("CUSTOM", 2, "fafebbba-2752-36ba-9784-5977092d5ef3"),

    enumeration("GridDisplay", "6f247177-b7d0-31ba-9ff9-f02004e9d114"),
        literal("GRID_HIDE", 0, "68e8c793-6e1d-3c76-bed7-9edbaeadb49d"),
        literal("GRID_SHOW", 1, "7f9f39d2-e293-3e24-85fa-91cd9eeda07d"),
        literal("HORIZONTAL_ONLY", 2, "e286d9ea-1438-3c32-8661-3e5abf10eacb"),
        literal("VERTICAL_ONLY", 3, "f5d4f935-119b-3493-a3ed-93a241b3d333"),

    enumeration("LegendPosition", "61717fa4-8c1b-3f14-a07e-4a64b306665e"),
        literal("TOP", 0, "7a308ee7-dfd9-35e1-9b8d-f0272da88906"),
        literal("RIGHT", 1, "27383d27-ae9e-302d-9876-a142a0e906d3"),
        literal("INSIDE_TOP", 2, "a0c82433-782b-31d4-b977-507e09b1f67d"),
        literal("INSIDE_RIGHT", 3, "e1f3fe15-3858-3566-92dd-7b58c15e5964"),
        literal("LEGEND_HIDE", 4, "5f6adde2-ee1a-35d7-a8f4-245e8345c63f"),

    enumeration("MapLayer", "171b3e78-fd30-318b-83cc-7f3e253c41de"),
        literal("STREET", 0, "8b05c94c-1aee-3512-8827-1a7738f2a58a"),
        literal("SATELLITE", 1, "1b5c651c-21c1-3287-8ccc-0a03c5c1d140"),

    enumeration("ScalingMode", "dd9c192a-a61f-3ead-b019-97baa3329694"),
        literal("MANUAL", 0, "aeecd9d0-2c18-3bc3-8a71-697d176740f5"),
        literal("AUTO", 1, "c551676a-d3b7-3d8e-af21-41d546df98f3"),

    enumeration("TickLabelsDisplay", "b0e4dcd8-bd9b-3179-9c79-99fb68737449"),
        literal("NONE", 0, "19106914-aa9a-3ca0-a662-54999da7ef30"),
        literal("ALL", 1, "a6234dfc-809b-3b7c-ac9b-4f5698555768"),
        literal("T_AXIS", 2, "420f9752-682c-3fa0-a45d-0f291eae4d19"),
        literal("Y_AXIS", 3, "304a930e-748c-3808-9e68-2aa13695a7c8"),

    enumeration("TickPosition", "a067ad45-627a-3349-a5af-08d5711441ce"),
        literal("OUTSIDE", 1, "774df8ef-1674-320b-9059-9bef1b07ba91"),
        literal("INSIDE", 2, "08d65d82-baf9-302c-ace8-6dc5f588e538"),
        literal("HIDE", 3, "d9a30a8a-a2c0-309d-ab38-1bd99d8393fd"),

    enumeration("TrendType", "39276a02-3710-3b70-8af2-69ea564495ed"),
        literal("LINEAR", 0, "09ffac63-34e8-3c7c-9690-532429a01f91"),
        literal("LOGARITHMIC", 1, "c8524ba2-ed31-3eff-a127-4b379e305fa0"),
        literal("POLYNOMIAL", 2, "6f9f4c8c-ec1f-361f-8ff7-08a3c904d54b"),
        literal("EXPONENTIAL", 3, "55ef6377-0f2a-3a14-8654-072f9162db70"),
        literal("POWER", 4, "735aabb8-53a9-30c2-8ae4-7606bfebabbb"),

    enumeration("UpdateMode", "a5be4125-b8f8-30c5-a893-c1a501ede821"),
        literal("WRAP", 0, "29283b68-1d1d-32fb-a38a-b155f75a81f9"),
        literal("SCROLL", 1, "c0c60580-3da3-3ec7-9260-cc0ebe28ded4"),

    enumeration("Visibility", "6bb8e92b-878a-3e00-a916-c6f89d5355bc"),
        literal("HIDE", 0, "c102e6b4-3971-3739-af1e-31f198eb9758"),
        literal("SHOW", 1, "5f8ea364-d1d1-33ec-a73e-1b70044dc24f"),
};
// clang-format on

} // namespace KovVisual::metamodel
