<!-- Removes what version 11 added. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:zqs="urn:tamrix:schemas:zqs">
  <xsl:import href="identity.xsl"/>

  <xsl:template match="zqs:activeLink/zqs:errorHandlerOptions | zqs:activeLink/zqs:errorHandlerName"/>
  <xsl:template match="zqs:distributedPool/zqs:polling | zqs:distributedPool/zqs:pollingInterval"/>

  <!-- The whole action goes, because an empty one cannot be read. -->
  <xsl:template match="zqs:filter/zqs:ifActions/zqs:action[zqs:svcAction] |
                       zqs:filter/zqs:elseActions/zqs:action[zqs:svcAction] |
                       zqs:escalation/zqs:ifActions/zqs:action[zqs:svcAction] |
                       zqs:escalation/zqs:elseActions/zqs:action[zqs:svcAction]"/>
</xsl:stylesheet>
