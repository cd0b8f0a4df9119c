<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English texts with a count, in their singular and plural forms: the
     program's English texts are written with "%n" in the plural, and this
     file gives each its singular. It is loaded in every language, beneath
     the language's own translation. A new text with a count gets its entry
     here by hand, with the source exactly as in the code. -->
<TS version="2.1" language="en_US">
<context>
    <name>PlainWords</name>
    <message numerus="yes">
        <source>%n transactions already in %1 were left out.</source>
        <translation>
            <numerusform>One transaction already in %1 was left out.</numerusform>
            <numerusform>%n transactions already in %1 were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n security files written into %2</source>
        <translation>
            <numerusform>%1: %n security file written into %2</numerusform>
            <numerusform>%1: %n security files written into %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n security files written into %3; %4 not written: %5</source>
        <translation>
            <numerusform>%1: %2 of %n security file written into %3; %4 not written: %5</numerusform>
            <numerusform>%1: %2 of %n security files written into %3; %4 not written: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n transactions already there left out</source>
        <translation>
            <numerusform>; %n transaction already there left out</numerusform>
            <numerusform>; %n transactions already there left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</source>
        <translation>
            <numerusform>Some of this run&apos;s transactions are already in the security files it appends to: %n transaction in %1 (%2).</numerusform>
            <numerusform>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</source>
        <translation>
            <numerusform>%n transaction is already in the security files it is appended to (%1), and is appended again; --skip-duplicates leaves it out</numerusform>
            <numerusform>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The same cause kept %n more security files from being written.</source>
        <translation>
            <numerusform>The same cause kept one more security file from being written.</numerusform>
            <numerusform>The same cause kept %n more security files from being written.</numerusform>
        </translation>
    </message>
</context>
</TS>
