# libxml2: autoconf, without the Python bindings, compression libraries,
# ICU and the network clients.  Debian's source drops the upstream test/
# and result/ folders, so runtest's document suites are gone; the tests
# that need no shipped documents run: testapi (every public function
# called over its table of argument values, checking for crashes and
# leaked memory), testchar (the UTF-8 decoder and encoder on every byte
# sequence class, in documents, attributes and character references),
# testdict (dictionaries and subdictionaries, lookups of every generated
# name) and testrecurse (entity recursion and expansion limits over
# generated documents).  Beyond them, xmllint on documents the recipe
# writes (formatting, canonical form, XPath, DTD validation, HTML, Relax-NG
# and schema validation, errors), as clang's.
VERSION="2.9.14+dfsg-1.3~deb12u6"

build() {
  configure_cross --without-python --without-zlib --without-lzma --without-icu \
    --without-http --without-ftp
  make -j"$JOBS"
  make -j"$JOBS" testapi testchar testdict testrecurse
}

check() {
  ./testapi
  ./testchar
  ./testdict
  ./testrecurse
}

compare() {
  cat >doc.xml <<'XML'
<?xml version="1.0"?>
<!DOCTYPE library [
<!ELEMENT library (book+)>
<!ELEMENT book (title, author*, price?)>
<!ATTLIST book id ID #REQUIRED lang CDATA "en">
<!ELEMENT title (#PCDATA)>
<!ELEMENT author (#PCDATA)>
<!ELEMENT price (#PCDATA)>
<!ENTITY pub "Example &amp; Sons">
]>
<library><book id="b1"><title>Parsing &pub;</title><author>Ann</author><author>Bo</author>
<price>12.50</price></book><!-- a comment --><book id="b2" lang="fr"><title>Arbres
 &#xe9;l&#233;gants</title><price>7</price></book><book id="b3"><title>&lt;Tags&gt;</title></book></library>
XML
  cat >bad.xml <<'XML'
<a><b attr="1" attr="2">text</c></a>
XML
  cat >doc.rng <<'XML'
<element name="library" xmlns="http://relaxng.org/ns/structure/1.0"><oneOrMore>
<element name="book"><attribute name="id"/><optional><attribute name="lang"/></optional>
<element name="title"><text/></element><zeroOrMore><element name="author"><text/></element></zeroOrMore>
<optional><element name="price"><text/></element></optional></element></oneOrMore></element>
XML
  cat >doc.xsd <<'XML'
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="library"><xs:complexType>
<xs:sequence><xs:element name="book" maxOccurs="unbounded"><xs:complexType><xs:sequence>
<xs:element name="title" type="xs:string"/><xs:element name="author" type="xs:string" minOccurs="0" maxOccurs="unbounded"/>
<xs:element name="price" type="xs:decimal" minOccurs="0"/></xs:sequence>
<xs:attribute name="id" type="xs:ID" use="required"/><xs:attribute name="lang" type="xs:language"/>
</xs:complexType></xs:element></xs:sequence></xs:complexType></xs:element></xs:schema>
XML
  printf '<html><head><title>T</title><body><p>One<p>Two &amp; <b>three<table><tr><td>x</table>\n' >doc.html
  local cmd
  while IFS= read -r cmd; do
    echo "== xmllint $cmd"
    eval "./xmllint $cmd" </dev/null || echo "status $?"
  done >"$OUT/xmllint.txt" 2>&1 <<'CMDS'
--format doc.xml
--noent --c14n doc.xml
--valid --noout doc.xml
--noent --dtdattr --xpath 'sum(//price) * 2' doc.xml
--noent --xpath '//book[author]/title/text()' doc.xml
--noent --dtdattr --xpath 'count(//book[@lang="en"])' doc.xml
--noent --xpath 'concat(translate(//book[2]/title, "aeiou", "AEIOU"), "|", string-length(//title[1]))' doc.xml
--relaxng doc.rng --noout doc.xml
--noent --schema doc.xsd --noout doc.xml
--html --format doc.html
--noout bad.xml
--recover bad.xml
CMDS
}
