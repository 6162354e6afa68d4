<!-- Removes what version 9 added, which the format does for a filter's if-actions only. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:zqs="urn:tamrix:schemas:zqs">
  <xsl:import href="identity.xsl"/>

  <xsl:template match="zqs:filter/zqs:ifActions/zqs:action/zqs:notify/zqs:bcc |
                       zqs:filter/zqs:ifActions/zqs:action/zqs:notify/zqs:cc"/>
</xsl:stylesheet>
