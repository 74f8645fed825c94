-- The collection agents, the payment data, the chart of accounts and the
-- cost centres, in the "Catalogo de Datos" pad of the cash and accounting
-- module. Id_Linea continues from the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '04M0151' AS Id_Registro, '04' AS Id_Modulo, 'M0151' AS Id_Menu, 'E' AS Tipo_Menu,
               'Agentes de Recaudación' AS Texto_Mostrar, ' Do Form frm_agente_listado' AS Comando, 0 AS Libre_Acceso,
               'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '04M0152', '04', 'M0152', 'E', 'Datos del Pago', ' Do Form frm_pago_datos', 0, 'Catalogo.ico', 2
        UNION ALL SELECT '04M0153', '04', 'M0153', 'E', 'Plan Contable', ' Do Form frm_plactas', 0, 'Catalogo.ico', 3
        UNION ALL SELECT '04M0154', '04', 'M0154', 'E', 'Centros de Costo', ' Do Form frm_ccostos', 0, 'Catalogo.ico', 4) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
