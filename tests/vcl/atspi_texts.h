// What Qt's accessibility bridge (AT-SPI over D-Bus) states of its objects, word for word, as
// captured from the bridge of Qt 6.4.2 (Debian 12) on an X server with the accessibility bus
// running. The guard reads what the bridge states at run time; these are the same texts for
// the tests of its reading, where no bridge runs.
//
// To capture them again (for another Qt version): run a Qt program with a spin box on the X
// platform with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and the accessibility bus started (as
// tests/app/a11y_session.sh starts it); once the window shows, take the bridge's object
// QDBusConnection("a11y").objectRegisteredAt("/org/a11y/atspi/accessible") as the guard does
// and print its introspect() of "/org/a11y/atspi/accessible/<QAccessible::uniqueId of the
// spin box>". The cache's text is the bus's answer to an Introspect call on
// /org/a11y/atspi/cache at the program's name on the accessibility bus (gdbus call --address
// <org.a11y.Bus GetAddress> --dest <name> --object-path /org/a11y/atspi/cache --method
// org.freedesktop.DBus.Introspectable.Introspect).
#pragma once

// A spin box, with Value, Text and EditableText among its interfaces, which the bridge states
// one after the other with no node around them. Qt 6.4.2 states no signal here and gives every
// argument its direction.
inline const char* const SpinBoxIntrospection = R"xml(  <interface name="org.a11y.atspi.Accessible">
    <property access="read" type="s" name="Name"/>
    <property access="read" type="s" name="Description"/>
    <property access="read" type="(so)" name="Parent">
      <annotation value="QSpiObjectReference" name="org.qtproject.QtDBus.QtTypeName"/>
    </property>
    <property access="read" type="i" name="ChildCount"/>
    <method name="GetChildAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="(so)"/>
      <annotation value="QSpiObjectReference" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetChildren">
      <arg direction="out" type="a(so)"/>
      <annotation value="QSpiObjectReferenceArray" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetIndexInParent">
      <arg direction="out" type="i"/>
    </method>
    <method name="GetRelationSet">
      <arg direction="out" type="a(ua(so))"/>
      <annotation value="QSpiRelationArray" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetRole">
      <arg direction="out" type="u"/>
    </method>
    <method name="GetRoleName">
      <arg direction="out" type="s"/>
    </method>
    <method name="GetLocalizedRoleName">
      <arg direction="out" type="s"/>
    </method>
    <method name="GetState">
      <arg direction="out" type="au"/>
      <annotation value="QSpiUIntList" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetAttributes">
      <arg direction="out" type="a{ss}"/>
      <annotation value="QSpiAttributeSet" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetApplication">
      <arg direction="out" type="(so)"/>
      <annotation value="QSpiObjectReference" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Component">
    <method name="Contains">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="GetAccessibleAtPoint">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="(so)"/>
      <annotation value="QSpiObjectReference" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetExtents">
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="(iiii)"/>
      <annotation value="QSpiRect" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetPosition">
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="i" name="x"/>
      <arg direction="out" type="i" name="y"/>
    </method>
    <method name="GetSize">
      <arg direction="out" type="i" name="width"/>
      <arg direction="out" type="i" name="height"/>
    </method>
    <method name="GetLayer">
      <arg direction="out" type="u"/>
    </method>
    <method name="GetMDIZOrder">
      <arg direction="out" type="n"/>
    </method>
    <method name="GrabFocus">
      <arg direction="out" type="b"/>
    </method>
    <method name="GetAlpha">
      <arg direction="out" type="d"/>
    </method>
    <method name="SetExtents">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="i" name="width"/>
      <arg direction="in" type="i" name="height"/>
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="SetPosition">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="SetSize">
      <arg direction="in" type="i" name="width"/>
      <arg direction="in" type="i" name="height"/>
      <arg direction="out" type="b"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Text">
    <property access="read" type="i" name="CharacterCount"/>
    <property access="read" type="i" name="CaretOffset"/>
    <method name="GetText">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="SetCaretOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="GetTextBeforeOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="u" name="type"/>
      <arg direction="out" type="s"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
    </method>
    <method name="GetTextAtOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="u" name="type"/>
      <arg direction="out" type="s"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
    </method>
    <method name="GetTextAfterOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="u" name="type"/>
      <arg direction="out" type="s"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
    </method>
    <method name="GetCharacterAtOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="out" type="i"/>
    </method>
    <method name="GetAttributeValue">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="s" name="attributeName"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="GetAttributes">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="out" type="a{ss}"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
      <annotation value="QSpiAttributeSet" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetDefaultAttributes">
      <arg direction="out" type="a{ss}"/>
      <annotation value="QSpiAttributeSet" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetCharacterExtents">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="out" type="i" name="x"/>
      <arg direction="out" type="i" name="y"/>
      <arg direction="out" type="i" name="width"/>
      <arg direction="out" type="i" name="height"/>
      <arg direction="in" type="u" name="coordType"/>
    </method>
    <method name="GetOffsetAtPoint">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="u" name="coordType"/>
      <arg direction="out" type="i"/>
    </method>
    <method name="GetNSelections">
      <arg direction="out" type="i"/>
    </method>
    <method name="GetSelection">
      <arg direction="in" type="i" name="selectionNum"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
    </method>
    <method name="AddSelection">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="RemoveSelection">
      <arg direction="in" type="i" name="selectionNum"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="SetSelection">
      <arg direction="in" type="i" name="selectionNum"/>
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="GetRangeExtents">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="i" name="x"/>
      <arg direction="out" type="i" name="y"/>
      <arg direction="out" type="i" name="width"/>
      <arg direction="out" type="i" name="height"/>
      <arg direction="in" type="u" name="coordType"/>
    </method>
    <method name="GetBoundedRanges">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="i" name="width"/>
      <arg direction="in" type="i" name="height"/>
      <arg direction="in" type="u" name="coordType"/>
      <arg direction="in" type="u" name="xClipType"/>
      <arg direction="in" type="u" name="yClipType"/>
      <arg direction="out" type="a(iisv)"/>
      <annotation value="QSpiRangeList" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetAttributeRun">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="b" name="includeDefaults"/>
      <arg direction="out" type="a{ss}"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
      <annotation value="QSpiAttributeSet" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="GetDefaultAttributeSet">
      <arg direction="out" type="a{ss}"/>
      <annotation value="QSpiAttributeSet" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.EditableText">
    <method name="SetTextContents">
      <arg direction="in" type="s" name="newContents"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="InsertText">
      <arg direction="in" type="i" name="position"/>
      <arg direction="in" type="s" name="text"/>
      <arg direction="in" type="i" name="length"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="CopyText">
      <arg direction="in" type="i" name="startPos"/>
      <arg direction="in" type="i" name="endPos"/>
    </method>
    <method name="CutText">
      <arg direction="in" type="i" name="startPos"/>
      <arg direction="in" type="i" name="endPos"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="DeleteText">
      <arg direction="in" type="i" name="startPos"/>
      <arg direction="in" type="i" name="endPos"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="PasteText">
      <arg direction="in" type="i" name="position"/>
      <arg direction="out" type="b"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Action">
    <property access="read" type="i" name="NActions"/>
    <method name="GetDescription">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="GetName">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="GetKeyBinding">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="GetActions">
      <arg direction="out" type="a(sss)" name="index"/>
      <annotation value="QSpiActionArray" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <method name="DoAction">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="b"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Value">
    <property access="read" type="d" name="MinimumValue"/>
    <property access="read" type="d" name="MaximumValue"/>
    <property access="read" type="d" name="MinimumIncrement"/>
    <property access="readwrite" type="d" name="CurrentValue"/>
    <method name="SetCurrentValue">
      <arg direction="in" type="d" name="value"/>
    </method>
  </interface>
)xml";

// The bridge's cache of objects (not behind the guard): the one text of the bridge that
// states signals, their arguments with no direction, as D-Bus has them for signals, after a
// method of the same interface. The guard reads the objects' texts the same way, should a
// later bridge state signals there too.
inline const char* const CacheIntrospection =
    R"xml(<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.a11y.atspi.Cache">
    <method name="GetItems">
      <arg direction="out" type="a((so)(so)a(so)assusau)" name="nodes"/>
      <annotation value="QSpiAccessibleCacheArray" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </method>
    <signal name="AddAccessible">
      <arg type="((so)(so)a(so)assusau)" name="nodeAdded"/>
      <annotation value="QSpiAccessibleCacheItem" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </signal>
    <signal name="RemoveAccessible">
      <arg type="(so)" name="nodeRemoved"/>
      <annotation value="QSpiObjectReference" name="org.qtproject.QtDBus.QtTypeName.Out0"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="Set">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="in"/>
    </method>
    <method name="GetAll">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="values" type="a{sv}" direction="out"/>
      <annotation name="org.qtproject.QtDBus.QtTypeName.Out0" value="QVariantMap"/>
    </method>
    <signal name="PropertiesChanged">
      <arg name="interface_name" type="s" direction="out"/>
      <arg name="changed_properties" type="a{sv}" direction="out"/>
      <annotation name="org.qtproject.QtDBus.QtTypeName.Out1" value="QVariantMap"/>
      <arg name="invalidated_properties" type="as" direction="out"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect">
      <arg name="xml_data" type="s" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.DBus.Peer">
    <method name="Ping"/>
    <method name="GetMachineId">
      <arg name="machine_uuid" type="s" direction="out"/>
    </method>
  </interface>
</node>
)xml";
