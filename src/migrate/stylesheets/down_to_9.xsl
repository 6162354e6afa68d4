<!-- Removes what version 10 added. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:zqs="urn:tamrix:schemas:zqs">
  <xsl:import href="identity.xsl"/>

  <xsl:template match="zqs:filter/zqs:errorHandlerOptions | zqs:filter/zqs:errorHandlerName"/>

  <!-- The whole action goes, because an empty one cannot be read. -->
  <xsl:template match="zqs:activeLink/zqs:ifActions/zqs:action[zqs:svcAction] |
                       zqs:activeLink/zqs:elseActions/zqs:action[zqs:svcAction]"/>
</xsl:stylesheet>
